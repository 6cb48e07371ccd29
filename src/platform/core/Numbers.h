#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brisvale {

/// The one way from a real number to an integer: truncated toward zero and wrapped at 32 bits; not-a-number and the
/// infinities give 0. No input is undefined behaviour.
std::int32_t toInt(double value);
/// `toInt` of `toNumber`.
std::int32_t toInt(std::string_view text);
/// For times in milliseconds: truncated, and held at the ends of the range; not-a-number gives 0.
std::int64_t toInt64(double value);

/// Reads a decimal number that fills the text but for white space. An empty text gives 0, any other not-a-number.
double toNumber(std::string_view text);
/// The shortest text that reads back the same; a whole number has no fraction.
std::string numberText(double value);

/// Arithmetic on numbers from outside, wrapping at 32 bits.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b);
std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b);
std::int32_t wrappingMultiply(std::int32_t a, std::int32_t b);

} // namespace brisvale
