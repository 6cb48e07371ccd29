#pragma once

#include "multiplayer/model/Forward.h"

namespace brisvale::multiplayer {

/// Turns the game server's users into players.
struct DataTools {
    /// Reads none of the user's variables.
    static PlayerPtr SFSUserToPlayer(const gameserver::User& user);
    /// Copies the user's variables onto the player, and leaves it to the caller to announce that.
    static void parseUserVars(Player& player, const gameserver::User& user);
    /// Both in one.
    static PlayerPtr playerOf(const gameserver::User& user);
};

} // namespace brisvale::multiplayer
