#pragma once

#include "multiplayer/model/EnergyData.h"

namespace brisvale::multiplayer {

/// Owns the player's energy, and keeps its rules in step with the game settings and the player's level.
class EnergyManager final {
public:
    explicit EnergyManager(Connector& connector);

    EnergyData& energyData() { return _energyData; }

private:
    EnergyData _energyData;
    Handles _listeners;
};

} // namespace brisvale::multiplayer
