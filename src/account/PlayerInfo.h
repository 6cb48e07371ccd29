#pragma once

#include <cstdint>
#include <string>

namespace brisvale {

/// The current player. One with an empty name and no club stands for nobody logged in.
class PlayerInfo final {
public:
    PlayerInfo() = default;
    PlayerInfo(std::string displayName, std::int32_t clubId);

    /// The display name; one of more than 12 UTF-16 units is cut to 10 and "...".
    std::string id() const;
    /// Whether a name that the ranking service gives is this player's. A player restored from the cached login is
    /// known only by the cut form, and then the name is cut alike before it is compared.
    bool isNamed(const std::string& name) const;

    /// 0 for none.
    std::int32_t club = 0;
    /// The ranking service's id of the player; -1 after an offline login for which none was stored.
    std::int32_t dbId = 0;
    /// Where the identity comes from: "device", "fb" or "quorvik".
    std::string origin;
    /// The identity under which the ranking service knows the player.
    std::string socialId;

private:
    std::string _displayName;
};

} // namespace brisvale
