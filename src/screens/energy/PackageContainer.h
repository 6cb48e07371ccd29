#pragma once

#include "kit/buttons/BtnBase.h"
#include "multiplayer/model/EnergyContracts.h"
#include "platform/display/TextField.h"

namespace brisvale {

/// The tile of an energy package, which shows nothing: this game has no energy.
class PackageContainer final : public BtnBase, public multiplayer::IEnergyPackageContainer {
public:
    int packageId() const override { return _id; }
    void setPackageId(int id) { _id = id; }
    NodePtr imageHolder() override { return std::make_shared<LayoutClip>(); }
    std::shared_ptr<TextField> energyAmountText() override { return std::make_shared<TextField>(0, 0); }
    std::shared_ptr<TextField> priceText() override { return std::make_shared<TextField>(0, 0); }

private:
    int _id = 0;
};

} // namespace brisvale
