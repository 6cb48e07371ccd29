/*
 * Shows the loading progress as balls that light up one after another, over scenery that stays
 * hidden until the first progress arrives.
 */
#include "screens/LoadingOverlay.h"

#include "platform/core/Numbers.h"
#include "screens/Tools.h"

#include <algorithm>

namespace brisvale {
namespace {

constexpr int BALLS = 5;

} // namespace

void LoadingOverlay::setVal(double progress) {
    showScenery(true);
    // A progress of 0.6 shows balls 1 to 3. The cap keeps a value above 1 from asking for a sixth
    // ball.
    const int reached = std::min(toInt(BALLS * progress), BALLS);
    for (int number = 1; number <= reached; ++number) {
        ball(number).setVisible(true);
    }
}

void LoadingOverlay::onAddedToStage() {
    LayoutClip::onAddedToStage();
    showScenery(false);
    for (int number = 1; number <= BALLS; ++number) {
        ball(number).setVisible(false);
    }
}

void LoadingOverlay::onRemovedFromStage() {
    LayoutClip::onRemovedFromStage();
    // Stops the clips inside too, so none plays on off the stage.
    Tools::recursiveStop(*this);
}

void LoadingOverlay::showScenery(bool shown) {
    for (const char* name : {"loadingText", "tucan", "loadingBG"}) {
        part(name)->setVisible(shown);
    }
}

Node& LoadingOverlay::ball(int number) const {
    return *part(fmt::format("ball{}", number));
}

} // namespace brisvale
