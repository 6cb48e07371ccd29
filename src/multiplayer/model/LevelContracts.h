#pragma once

#include "platform/display/Node.h"

namespace brisvale {
class BtnBase;
}

namespace brisvale::multiplayer {

/// A host's popup for a newly reached level.
class ILevelUpPopup {
public:
    virtual ~ILevelUpPopup() = default;

    virtual std::shared_ptr<BtnBase> closeButton() = 0;
    virtual std::shared_ptr<BtnBase> shareButton() = 0;
    virtual std::shared_ptr<BtnBase> confirmButton() = 0;
    virtual void setLevel(int level) = 0;
    virtual void setEnergyCap(int cap) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// Shows a level, with the progress toward the next as its fraction.
class ILevelDisplay {
public:
    virtual ~ILevelDisplay() = default;

    virtual void setLevel(double level) = 0;
};

/// An empty level display for a host to derive from.
class BaseLevelDisplay : public Node, public ILevelDisplay {
public:
    void setLevel(double /*level*/) override {}
};

} // namespace brisvale::multiplayer
