/*
 * Runs a small state machine on one timer: a full bar arms the hint, and each tick flips it
 * between hidden and shown and sets the next tick. Hiding an armed hint leads to a state that
 * `show` does not leave. Hiding an idle one changes no state, so an empty bar at the start does
 * not use the hint up.
 */
#include "run/hud/BoostHint.h"

#include "assets/Assets.h"
#include "kit/text/LocalizedTextGame.h"
#include "platform/Platform.h"
#include "platform/core/Scheduler.h"
#include "platform/display/NodeTween.h"
#include "platform/display/TextField.h"
#include "run/hud/HintText.h"
#include "run/world/MapManager.h"

namespace brisvale {

BoostHint::BoostHint() {
    // The hand comes first, so that it is drawn in one go with the boost bar.
    _movie = add<TextureClip>(Assets::inst().requireTextureVector("Animation_swipeRight"), HAND_RATE);
    _movie->setY(80);
    LocalizedTextGame& texts = LocalizedTextGame::inst();
    add<TextField>(650, 90, texts.getText("TEXT_POWER_BOST"), hintFormat(70));
    add<TextField>(650, 60, texts.getText("TEXT_POWER_BOST_ACTIVATE"), hintFormat(50))->setY(320);
    setAlpha(0);
    setTouchable(false);
}

void BoostHint::show() {
    // Further calls while it is armed do not restart the wait.
    if (_state == State::IDLE && MapManager::inst().tutorialManager().done()) {
        _state = State::ACTIVE_HIDDEN;
        blinkAfter(TIMER_INTERVAL);
    }
}

void BoostHint::hide() {
    stop();
    if (_state != State::IDLE) {
        _state = State::DO_NOT_SHOW_ANYMORE;
    }
}

void BoostHint::blinkAfter(double ms) {
    _timer = Platform::inst().scheduler.after(ms, [this] { blink(); });
}

void BoostHint::blink() {
    // The state still names the phase that is ending. Armed at 0 s, the hint appears at 8 s, goes
    // at 12 s and returns at 16 s.
    const bool appearing = _state == State::ACTIVE_HIDDEN;
    _state = appearing ? State::ACTIVE_SHOWN : State::ACTIVE_HIDDEN;
    _fade = tween(*this, {.seconds = 0.2, .alpha = appearing ? 1 : 0});
    if (appearing) {
        _movie->play();
    } else {
        _movie->pause();
    }
    blinkAfter(appearing ? TIME_HINT_SHOWN : TIMER_INTERVAL_REPEAT);
}

void BoostHint::stop() {
    _timer.cancel();
    // Cancelled before the alpha is set, or a running fade could overwrite the zero.
    _fade.cancel();
    _movie->pause();
    setAlpha(0);
}

} // namespace brisvale
