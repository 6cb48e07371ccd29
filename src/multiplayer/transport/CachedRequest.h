#pragma once

#include "platform/gameserver/TypedObject.h"

namespace brisvale::multiplayer {

/// A request to a game room's extension that waits for the room.
struct CachedRequest {
    std::string method;
    gameserver::TypedObject params;
};

} // namespace brisvale::multiplayer
