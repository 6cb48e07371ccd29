#pragma once

#include <cstdint>
#include <string>

namespace brisvale::standins {

/// A calendar month in UTC.
struct Season {
    /// Months since January of the year 0.
    std::int32_t number = 0;

    static Season at(std::int64_t epochMs);
    Season previous() const { return {number - 1}; }
    /// As in "06/2026", which reads in every language.
    std::string name() const;
};

} // namespace brisvale::standins
