#pragma once

#include <memory>
#include <vector>

namespace brisvale {
class BtnBase;
class Node;
class TextField;
} // namespace brisvale

namespace brisvale::multiplayer {

/// The popup that says that the energy is too low for a game.
class ILowEnergyPopUp {
public:
    virtual ~ILowEnergyPopUp() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setGuestMode(bool guest) = 0;
    virtual bool guestMode() const = 0;
    virtual std::shared_ptr<BtnBase> loginButton() = 0;
    virtual std::shared_ptr<BtnBase> closeButton() = 0;
    virtual std::shared_ptr<BtnBase> inviteFriendsButton() = 0;
    virtual std::shared_ptr<BtnBase> buyButton() = 0;
};

/// One package's tile in the popup that sells energy.
class IEnergyPackageContainer {
public:
    virtual ~IEnergyPackageContainer() = default;

    virtual std::shared_ptr<TextField> energyAmountText() = 0;
    virtual std::shared_ptr<TextField> priceText() = 0;
    virtual int packageId() const = 0;
    virtual std::shared_ptr<Node> imageHolder() = 0;
};

/// The popup that sells energy.
class IBuyEnergyPopUp {
public:
    virtual ~IBuyEnergyPopUp() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual std::shared_ptr<BtnBase> closeButton() = 0;
    virtual std::shared_ptr<BtnBase> returnToGameButton() = 0;
    virtual std::shared_ptr<TextField> amountText() = 0;
    virtual std::shared_ptr<TextField> orderIdText() = 0;
    virtual void gotoBuyComplete() = 0;
    virtual void gotoPackageScreen() = 0;
    virtual std::vector<std::shared_ptr<IEnergyPackageContainer>> packageContainers() = 0;
};

/// A host's set of energy popups.
class IEnergyAssets {
public:
    virtual ~IEnergyAssets() = default;

    virtual ILowEnergyPopUp& lowEnergyPopup() = 0;
    virtual IBuyEnergyPopUp& buyEnergyPopup() = 0;
};

} // namespace brisvale::multiplayer
