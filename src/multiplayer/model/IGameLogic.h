#pragma once

#include "multiplayer/model/Forward.h"

#include <string>

namespace brisvale::multiplayer {

/// The rules of a match. They run only on the master, the side that owns the game room, and act through the
/// `gameStatusUpdate` and `gameEnded` of the manager.
class IGameLogic {
public:
    virtual ~IGameLogic() = default;

    /// Opens every match and rematch.
    virtual void init(GameManager& manager) = 0;
    /// First the local player, then the opponent, which is null when its record cannot be found.
    virtual void playerJoined(const PlayerPtr& player) = 0;
    virtual void playerLeft(const std::string& userId) = 0;
    virtual void gameCommand(const std::string& senderId, const GameObject& command) = 0;
    virtual void playerSurrendered(const std::string& userId) = 0;
};

} // namespace brisvale::multiplayer
