/*
 * Pauses the run on a click or on the device's deactivated signal, which it follows only between
 * entering and leaving the stage. Presses and releases stop here, so the button's ancestors do not
 * react to them as well.
 */
#include "screens/buttons/BtnSurrender.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "screens/GameScreen.h"

namespace brisvale {

void BtnSurrender::onAddedToStage() {
    BtnBaseClickSound::onAddedToStage();
    _deactivation = Platform::inst().device.deactivated.connect([this] { onDeactivate(); });
}

void BtnSurrender::onRemovedFromStage() {
    BtnBaseClickSound::onRemovedFromStage();
    _deactivation.cancel();
}

void BtnSurrender::onDeactivate() {
    // The bare call in onClick() also resumes the run from the pause popup, so this one passes an
    // explicit true.
    GameScreen::inst().pauseGame(true);
}

void BtnSurrender::eventMouseDown(PointerEvent& event) {
    event.stopPropagation();
    BtnBaseClickSound::eventMouseDown(event);
}

void BtnSurrender::eventMouseUp(PointerEvent& event) {
    event.stopPropagation();
    BtnBaseClickSound::eventMouseUp(event);
}

void BtnSurrender::onClick() {
    GameScreen::inst().pauseGame();
    BtnBaseClickSound::onClick();
}

} // namespace brisvale
