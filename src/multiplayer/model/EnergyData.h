#pragma once

#include "multiplayer/model/Forward.h"
#include "platform/core/Handle.h"

namespace brisvale {
class EventDispatcher;
class Store;
} // namespace brisvale

namespace brisvale::multiplayer {

/// The play allowance: a game costs energy, which refills over time up to a cap. The server keeps a registered
/// player's; a guest's is kept on the device and refilled here. Times are in milliseconds.
class EnergyData final {
public:
    /// For `useEnergy`: whatever a game costs.
    static constexpr int ONE_GAME = -1;

    /// Changes are announced on the transport, as "energyUpdateReceived".
    EnergyData(Platform& platform, const ConfigManager& config, const EventDispatcher& transport);
    EnergyData(const EnergyData&) = delete;
    EnergyData& operator=(const EnergyData&) = delete;

    int currentEnergy() const { return _currentEnergy; }
    void setCurrentEnergy(int energy) { _currentEnergy = energy; }
    int energyCap() const { return _energyCap; }
    void setEnergyCap(int cap) { _energyCap = cap; }
    int timeToNext() const { return _timeToNext; }
    void setTimeToNext(int ms) { _timeToNext = ms; }

    int energyPerGame() const { return _energyPerGame; }
    int updateInterval() const { return _updateInterval; }
    int updateAmount() const { return _updateAmount; }
    const std::vector<int>& capRaises() const { return _capRaises; }

    /// Reads the rules from the game settings.
    void updateStaticValues();
    /// Takes the cap that the game settings give that level.
    void levelReached(int level);
    void setGuestMode(bool guest);
    /// Only a guest pays here: a registered player's energy is the server's to lower.
    void useEnergy(int amount = ONE_GAME);

private:
    void refillGuest();
    Store& guestStore() const;
    void announce() const;

    Platform& _platform;
    const ConfigManager& _config;
    const EventDispatcher& _transport;
    int _currentEnergy = 0;
    int _energyCap = 0;
    int _timeToNext = 0;
    int _energyPerGame = 0;
    int _updateInterval = 0;
    int _updateAmount = 0;
    std::vector<int> _capRaises;
    /// Runs exactly while the player is a guest.
    Handle _guestTimer;
};

} // namespace brisvale::multiplayer
