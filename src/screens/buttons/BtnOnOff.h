#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// A switch, on at first. While it is off, its looks are the frames whose labels end in "Off".
class BtnOnOff : public BtnBaseClickSound {
public:
    explicit BtnOnOff(std::string_view symbol = "BtnOnOff") : BtnBaseClickSound(symbol) {}

    bool onState() const { return _stateOn; }
    void setOnState(bool on);

protected:
    void onClick() override;
    void goToFrame(std::string_view label) override;

private:
    bool _stateOn = true;
};

} // namespace brisvale
