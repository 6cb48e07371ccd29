#pragma once

#include "platform/gameserver/TypedObject.h"

namespace brisvale::multiplayer {

/// An extension request that waits until it can be made.
struct CachedRequest {
    std::string method;
    gameserver::TypedObject params;
};

} // namespace brisvale::multiplayer
