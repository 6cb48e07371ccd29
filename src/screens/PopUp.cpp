/*
 * Pops the popup in and out by scale and alpha on the classic stage's clock. The way in takes 0.3
 * seconds and ends with `SHOW_DONE`.
 */
#include "screens/PopUp.h"

#include "platform/display/Display.h"
#include "platform/display/NodeTween.h"

namespace brisvale {
namespace {

/// The scene's clock stands still during a pause.
AnimationClock& classicClock() {
    return Display::inst().classic().animationClock();
}

} // namespace

void PopUp::show() {
    showParent(true);
    setAlpha(0);
    setScale(0);
    const auto settle = [this] {
        _motion =
            tween(*this, {.seconds = 0.1, .scale = 1, .onComplete = [this] { dispatch(SHOW_DONE); }}, classicClock());
    };
    // Overshoots to 1.1 first; only its completion starts `settle`, which puts the second tween in
    // the same handle.
    _motion = tween(*this, {.seconds = 0.2, .scale = 1.1, .alpha = 1, .onComplete = settle}, classicClock());
}

void PopUp::hide() {
    // Starts from the full look, even when the way in was not finished.
    setAlpha(1);
    setScale(1);
    _motion = tween(*this, {.seconds = 0.2, .scale = 0, .alpha = 0, .onComplete = [this] { showParent(false); }},
                    classicClock());
}

void PopUp::showParent(bool shown) {
    if (parent() != nullptr) {
        parent()->setVisible(shown);
    }
}

} // namespace brisvale
