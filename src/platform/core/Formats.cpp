/*
 * Turns numbers and times into text, and grouped numbers back into values.
 */
#include "platform/core/Formats.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <array>
#include <cmath>
#include <ctime>

namespace brisvale {

std::string groupedNumber(double value) {
    std::string text = std::to_string(toInt64(std::round(value)));
    const std::size_t sign = text.front() == '-' ? 1 : 0;
    // Dots go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234.567, then 1.234.567. Counting past the sign keeps -123 from becoming -.123.
    for (std::size_t end = text.size(); end > sign + 3; end -= 3) {
        text.insert(end - 3, 1, '.');
    }
    return text;
}

double parseGroupedNumber(std::string_view text) {
    // `toNumber` would read an empty text as 0.
    return text.empty() ? std::nan("") : toNumber(replaceAll(text, ".", ""));
}

std::string localDateText(std::int64_t epochMs) {
    const std::time_t seconds = epochMs / 1000;
    std::tm parts{};
    if (localtime_r(&seconds, &parts) == nullptr) {
        return {};
    }
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%a %b %d %Y", &parts)};
}

} // namespace brisvale
