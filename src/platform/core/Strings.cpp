/*
 * Trims, splits, joins and replaces in byte strings, and converts between UTF-8 and code points.
 * Searching works on bytes, while counting and cutting go through a full decode, so a cut cannot
 * land inside a character. Malformed input never fails the decoder; it turns into replacement
 * characters, which are written back as three bytes each.
 */
#include "platform/core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace brisvale {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // The bytes of multi-byte characters lie outside both letter ranges, whether char is
        // signed or not, so UTF-8 passes unchanged.
        if (c >= from && c < from + 26) {
            c = static_cast<char>(c - from + to);
        }
    }
    return result;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The count of leading one bits: 0 for ASCII, 2 for 0xC3 (11000011).
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    // A lone continuation byte has one leading bit. Just this byte is consumed, so decoding
    // resumes at the next.
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0xFFU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = (character << 6U) | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    // Indexed by length. A value below its entry was written longer than needed: 0xC0 0x80 decodes
    // to 0, which is under 0x80, and is refused.
    constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < SMALLEST.at(length) || character > 0x10FFFF || surrogate ? REPLACEMENT : character;
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t end = 0;
    // An empty separator would be found at 0 again and again without shortening the text, so it
    // leaves the text in one piece.
    while (!separator.empty() && (end = text.find(separator)) != std::string_view::npos) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceFirst(std::string text, std::string_view pattern, std::string_view replacement) {
    if (const std::size_t at = text.find(pattern); at != std::string::npos) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    // Inserted text is not searched again, and an empty pattern changes nothing, whereas
    // replaceFirst would put the replacement in front.
    return join(split(text, pattern), replacement);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters.push_back(takeCharacter(text));
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 3> LIMITS{0x80, 0x800, 0x10000};
    constexpr std::array<char32_t, 4> LEADS{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // The number of limits reached is the number of continuation bytes: 0xE9 reaches only
        // 0x80, so one follows, giving 0xC3 0xA9.
        const auto following = std::ranges::upper_bound(LIMITS, character) - LIMITS.begin();
        text.push_back(static_cast<char>(LEADS.at(following) | (character >> (6 * following))));
        for (auto i = following - 1; i >= 0; --i) {
            text.push_back(static_cast<char>(0x80U | ((character >> (6 * i)) & 0x3FU)));
        }
    }
    return text;
}

std::size_t characterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

std::string shortened(std::string_view text, std::size_t count) {
    // The dots come on top of the count: five characters shortened to three give six.
    return characterCount(text) <= count ? std::string(text) : firstCharacters(text, count) + "...";
}

} // namespace brisvale
