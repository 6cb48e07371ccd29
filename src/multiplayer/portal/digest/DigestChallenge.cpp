/*
 * Turns a challenge header into its realm, nonce and optional parameters. The scheme is checked
 * first, then the rest is cut into a map of names and values, from which `parse` takes the four it
 * needs and ignores the others.
 */
#include "multiplayer/portal/digest/DigestChallenge.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <array>
#include <map>

namespace brisvale::multiplayer {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Only a comma before white space separates, which keeps a list such as "auth,auth-int" in one piece.
std::size_t findSeparator(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";
    // Each comma is judged by the character after it, so the loop stops one short of the end. In
    // `realm="a", qop="auth,auth-int"` only the comma at index 9 separates.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && WHITE_SPACE.find(text[i + 1]) != std::string_view::npos) {
            return i;
        }
    }
    return text.size();
}

Parameters readParameters(std::string_view text) {
    Parameters parameters;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, findSeparator(text));
        if (const std::size_t equals = piece.find('='); equals != std::string_view::npos) {
            // Only the first equals sign splits, so a nonce such as "ab==" keeps its own. A
            // repeated name keeps its last value.
            parameters[std::string(trim(piece.substr(0, equals)))] = replaceAll(piece.substr(equals + 1), "\"", "");
        }
        // Drops the piece with its comma. The last piece has no comma, and the minimum keeps the
        // cut from going past the end.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return parameters;
}

std::optional<std::string> find(const Parameters& parameters, std::string_view name) {
    const auto found = parameters.find(name);
    return found != parameters.end() ? std::optional(found->second) : std::nullopt;
}

bool holdsControlCharacter(const std::optional<std::string>& value) {
    // As a signed char, a byte from 0x80 upwards would be negative and pass for a control
    // character. A missing value is no obstacle.
    return value && std::ranges::any_of(*value, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

} // namespace

std::optional<DigestChallenge> DigestChallenge::parse(std::string_view header) {
    constexpr std::string_view SCHEME = "digest ";
    // Once this has passed, the header is at least as long as the scheme, so the cut below cannot
    // throw.
    if (toLower(header.substr(0, SCHEME.size())) != SCHEME) {
        return std::nullopt;
    }
    const Parameters parameters = readParameters(header.substr(SCHEME.size()));
    const auto realm = find(parameters, "realm");
    const auto nonce = find(parameters, "nonce");
    const auto qop = find(parameters, "qop");
    const auto opaque = find(parameters, "opaque");
    if (!realm || !nonce || std::ranges::any_of(std::array{realm, nonce, qop, opaque}, holdsControlCharacter)) {
        return std::nullopt;
    }
    return DigestChallenge{.realm = *realm, .nonce = *nonce, .qop = qop, .opaque = opaque};
}

} // namespace brisvale::multiplayer
