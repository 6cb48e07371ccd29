#pragma once

#include "platform/gameserver/TypedObject.h"

namespace brisvale {
class Files;
}

namespace brisvale::gameserver {

/// The game settings and the shop's catalogue as shipped: what the stand-in server hands out, and what offline play
/// uses on a device that has never reached a server.
struct GameData {
    std::map<std::string, std::string, std::less<>> settings;
    TypedArray shopItems;

    /// Throws an `Error` that names the file when it is missing or malformed.
    static GameData shipped(const Files& files);
};

} // namespace brisvale::gameserver
