/*
 * Meets the framework's low-energy popup contract without showing anything; guest mode is the only
 * state it keeps, and it has no effect on the buttons.
 */
#pragma once

#include "kit/buttons/BtnBase.h"
#include "multiplayer/model/EnergyContracts.h"

namespace brisvale {

/// Never shown, and its buttons lead nowhere: this game has no energy.
class LowEnergyPopUp final : public LayoutClip, public multiplayer::ILowEnergyPopUp {
public:
    LowEnergyPopUp() { setVisible(false); }

    void show() override {}
    void hide() override {}
    void setGuestMode(bool guest) override { _guest = guest; }
    bool guestMode() const override { return _guest; }
    // Each button getter makes a new object on every call, which is never added to this node, so
    // two calls do not return the same button.
    std::shared_ptr<BtnBase> loginButton() override { return std::make_shared<BtnBase>(); }
    std::shared_ptr<BtnBase> closeButton() override { return std::make_shared<BtnBase>(); }
    std::shared_ptr<BtnBase> inviteFriendsButton() override { return std::make_shared<BtnBase>(); }
    std::shared_ptr<BtnBase> buyButton() override { return std::make_shared<BtnBase>(); }

private:
    bool _guest = false;
};

} // namespace brisvale
