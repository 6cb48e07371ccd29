#pragma once

#include "multiplayer/model/Forward.h"
#include "platform/core/Value.h"

#include <string>

namespace brisvale {
class Node;
}

namespace brisvale::multiplayer {

class BaseLevelDisplay;
class IEnergyAssets;
class ILevelUpPopup;

/// The game that the framework serves. A call may come while the host is itself inside a call into the framework.
class IGame {
public:
    virtual ~IGame() = default;

    /// A match or rematch starts. The opponent is null when its record cannot be found.
    virtual void gameStarted(const PlayerPtr& opponent, bool training = false) = 0;
    /// A two-player match is over, with one of the `GameResult` codes.
    virtual void gameEnded(int result, int reason = 0) = 0;
    virtual void opponentSurrendered() = 0;
    /// Somebody left the game room, be it the local player.
    virtual void opponentLeft() = 0;
    virtual void disconnect(const std::string& reason) = 0;
    /// A lobby was joined.
    virtual void serverChanged() = 0;
    virtual void gameStatusUpdate(const GameObject& status) = 0;
    virtual void playAgainReceived() = 0;
    virtual std::shared_ptr<BaseLevelDisplay> getLevelMC() = 0;
    virtual void mute(bool on) = 0;
    /// Whole numbers separated by ".".
    virtual std::string getVersionString() const = 0;
    /// The energy is the framework's, and goes with it: a host keeps its values, not the reference.
    virtual void updateEnergy(const EnergyData& energy) = 0;
    virtual IEnergyAssets* energyAssets() = 0;
    /// May come more than once for a login. The settings are the framework's, and go with it: a host reads what it
    /// needs, and keeps no reference.
    virtual void gameSettingsReceived(ConfigManager& settings) = 0;
    virtual void setQuickStartStatus(bool searching) = 0;
    virtual std::shared_ptr<Node> getEnergySymbolSmall() = 0;
    virtual std::shared_ptr<Node> getEnergySymbolBig() = 0;
    virtual ILevelUpPopup* levelUpPopup() = 0;
    /// Stays the same for one device.
    virtual std::string deviceId() const = 0;
    virtual void startHexwandlerGame(bool flag = false) = 0;
    virtual void trackFromAPI(const std::string& eventName, const Value& parameters = {}) = 0;
};

} // namespace brisvale::multiplayer
