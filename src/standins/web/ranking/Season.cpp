/*
 * Turns a UTC time into a month number and back: June 2026 is 2026 * 12 + 5 = 24317, named
 * 06/2026.
 */
#include "standins/web/ranking/Season.h"

#include <fmt/chrono.h>

namespace brisvale::standins {

Season Season::at(std::int64_t epochMs) {
    const std::tm date = fmt::gmtime(std::time_t{epochMs / 1000});
    return {(date.tm_year + 1900) * 12 + date.tm_mon};
}

std::string Season::name() const {
    return fmt::format("{:02}/{}", number % 12 + 1, number / 12);
}

} // namespace brisvale::standins
