/*
 * Keeps the on state and picks the frames by it.
 */
#include "screens/buttons/BtnOnOff.h"

namespace brisvale {

void BtnOnOff::setOnState(bool on) {
    _stateOn = on;
    goToFrame("normal");
}

void BtnOnOff::goToFrame(std::string_view label) {
    // While off, "normal" becomes "normalOff".
    BtnBaseClickSound::goToFrame(std::string(label) + (_stateOn ? "" : "Off"));
}

void BtnOnOff::onClick() {
    // Flipped before the base step, so that listeners to the click read the new state.
    setOnState(!_stateOn);
    BtnBaseClickSound::onClick();
    goToFrame("normal");
}

} // namespace brisvale
