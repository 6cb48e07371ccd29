/*
 * Shortens display names and compares names with them, measuring in UTF-16 units but cutting
 * between whole characters.
 */
#include "account/PlayerInfo.h"

#include "platform/core/Strings.h"

namespace brisvale {
namespace {

constexpr std::size_t LONGEST_WHOLE_NAME = 12;
constexpr std::size_t CUT_NAME = 10;

/// The whole characters that fit into so many UTF-16 units.
std::u32string_view within(std::u32string_view characters, std::size_t units) {
    std::size_t count = 0;
    for (std::size_t used = 0; count < characters.size(); ++count) {
        // With nine units used of ten, a character that needs two is left out whole.
        used += characters[count] > 0xFFFF ? 2 : 1;
        if (used > units) {
            break;
        }
    }
    return characters.substr(0, count);
}

std::string cut(const std::string& name) {
    const std::u32string characters = decodeUtf8(name);
    // Twelve units stay whole; thirteen become ten and three dots.
    if (within(characters, LONGEST_WHOLE_NAME).size() == characters.size()) {
        return name;
    }
    return encodeUtf8(within(characters, CUT_NAME)) + "...";
}

} // namespace

PlayerInfo::PlayerInfo(std::string displayName, std::int32_t clubId)
    : club(clubId), _displayName(std::move(displayName)) {}

std::string PlayerInfo::id() const {
    return cut(_displayName);
}

bool PlayerInfo::isNamed(const std::string& name) const {
    // An empty name matches nobody, not even the empty player.
    return !name.empty() && (name == _displayName || cut(name) == _displayName);
}

} // namespace brisvale
