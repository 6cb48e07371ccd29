/*
 * Meets the multiplayer framework's purchase popup contract with empty actions and throwaway
 * parts, so that a caller gets real objects to work with while nothing appears on the screen.
 */
#pragma once

#include "kit/buttons/BtnBase.h"
#include "multiplayer/model/EnergyContracts.h"
#include "platform/display/TextField.h"

namespace brisvale {

/// Never shown, and it sells nothing: this game has no energy.
class BuyEnergyPopUp final : public LayoutClip, public multiplayer::IBuyEnergyPopUp {
public:
    BuyEnergyPopUp() { setVisible(false); }

    void show() override {}
    void hide() override {}
    void gotoBuyComplete() override {}
    void gotoPackageScreen() override {}
    // This getter and the text getters below build a new object on each call and keep none, so
    // whatever is set on one result is not found on the next.
    std::shared_ptr<BtnBase> closeButton() override { return std::make_shared<BtnBase>(); }
    std::shared_ptr<BtnBase> returnToGameButton() override { return std::make_shared<BtnBase>(); }
    std::shared_ptr<TextField> amountText() override { return std::make_shared<TextField>(0, 0); }
    std::shared_ptr<TextField> orderIdText() override { return std::make_shared<TextField>(0, 0); }
    std::shared_ptr<TextField> energyAmountText() { return std::make_shared<TextField>(0, 0); }
    // With no containers, a loop over the packages has nothing to do.
    std::vector<std::shared_ptr<multiplayer::IEnergyPackageContainer>> packageContainers() override { return {}; }
};

} // namespace brisvale
