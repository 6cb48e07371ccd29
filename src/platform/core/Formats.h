#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brisvale {

/// A whole number with "." between groups of three digits, as in 1.234.567.
std::string groupedNumber(double value);
/// Reads back what `groupedNumber` wrote; not-a-number for anything else.
double parseGroupedNumber(std::string_view text);

/// The day in the device's time zone, as in "Mon Jun 15 2026".
std::string localDateText(std::int64_t epochMs);

} // namespace brisvale
