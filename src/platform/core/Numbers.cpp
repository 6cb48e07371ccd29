/*
 * Converts between text, real numbers and integers, with a defined result where a plain cast or
 * signed overflow has none.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace brisvale {

std::int32_t toInt(double value) {
    if (std::abs(value) < 0x1p31) {
        return static_cast<std::int32_t>(value);
    }
    if (!std::isfinite(value)) {
        return 0;
    }
    // The remainder keeps the sign and fits 64 bits, and the last cast keeps the low 32:
    // 3000000000 becomes -1294967296.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

std::int32_t toInt(std::string_view text) {
    return toInt(toNumber(text));
}

std::int64_t toInt64(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is the first value too large, and `max()` as a double would round up to it.
    if (std::abs(value) >= 0x1p63) {
        return value > 0 ? Limits::max() : Limits::min();
    }
    return static_cast<std::int64_t>(value);
}

double toNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leftover text, as in "12px", and a value out of range, as in "1e999", both give
    // not-a-number.
    return error == std::errc() && stop == end ? value : std::numeric_limits<double>::quiet_NaN();
}

std::string numberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // `fmt` would write large whole numbers with an exponent, as in 1e+16.
    if (value == std::trunc(value) && std::abs(value) < 0x1p63) {
        return std::to_string(toInt64(value));
    }
    return fmt::format("{}", value);
}

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
    // 64 bits hold the exact sum, and the cast drops the high half: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(std::int64_t{a} + b);
}

std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::int64_t{a} - b);
}

std::int32_t wrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::int64_t{a} * b);
}

} // namespace brisvale
