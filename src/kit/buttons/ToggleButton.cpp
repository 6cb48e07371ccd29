/*
 * Maps a look and the on/off state to one of six frames. `setState` sets the suffix first, as
 * `gotoFrameLabel` appends it.
 */
#include "kit/buttons/ToggleButton.h"

namespace brisvale {

ToggleButton::ToggleButton(TextureVector textures, std::shared_ptr<TextField> label)
    : SceneButton(std::move(textures), std::move(label)) {
    int frame = 0;
    for (const char* look : {"normal", "mouseOver", "pressed", "normalOff", "mouseOverOff", "pressedOff"}) {
        addLabel(look, ++frame);
    }
    decorate("normal");
}

void ToggleButton::setOn(bool on) {
    _on = on;
    setState();
}

void ToggleButton::gotoFrameLabel(std::string_view label) {
    // While off, "pressed" becomes "pressedOff", frame 6, but `decorate` gets plain "pressed", so
    // both states share a glow.
    SceneButton::gotoFrameLabel(std::string(label).append(_extension));
    decorate(label);
}

void ToggleButton::setState() {
    _extension = _on ? "" : "Off";
    showFrame(mouseDown() ? "pressed" : "normal");
}

void ToggleButton::click() {
    setOn(!_on);
    SceneButton::click();
}

} // namespace brisvale
