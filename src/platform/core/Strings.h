#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 in std::string, and so are raw bytes.
namespace brisvale {

std::string_view trim(std::string_view text);
/// Splits at every separator and keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
bool contains(std::string_view text, std::string_view part);
std::string replaceFirst(std::string text, std::string_view pattern, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);
/// These two change the ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Each malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);
/// The text, or its first `count` characters and "..." where it has more.
std::string shortened(std::string_view text, std::size_t count);
/// How much of a value read from a file an error line quotes.
constexpr std::size_t QUOTED_IN_ERROR = 60;

} // namespace brisvale
