#pragma once

#include "screens/energy/BuyEnergyPopUp.h"
#include "screens/energy/LowEnergyPopUp.h"

namespace brisvale {

/// The inert energy popups that the multiplayer framework asks of every host.
class EnergyAssets final : public multiplayer::IEnergyAssets {
public:
    LowEnergyPopUp& lowEnergyPopup() override { return *_lowEnergy; }
    BuyEnergyPopUp& buyEnergyPopup() override { return *_buyEnergy; }

private:
    std::shared_ptr<LowEnergyPopUp> _lowEnergy = std::make_shared<LowEnergyPopUp>();
    std::shared_ptr<BuyEnergyPopUp> _buyEnergy = std::make_shared<BuyEnergyPopUp>();
};

} // namespace brisvale
