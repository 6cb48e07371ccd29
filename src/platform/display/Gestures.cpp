/*
 * Plays gestures through the display's pointer calls and finds the screen point to aim at.
 */
#include "platform/display/Gestures.h"

#include "platform/display/Display.h"

#include <cmath>

namespace brisvale {

void tap(Display& display, Point pixel) {
    display.pointerDown(pixel);
    display.pointerUp(pixel);
}

void swipe(Display& display, Point from, Point to) {
    constexpr int STEPS = 4;
    display.pointerDown(from);
    for (int step = 1; step <= STEPS; ++step) {
        const double share = static_cast<double>(step) / STEPS;
        // From x 0 to 100 the moves go to 25, 50, 75 and 100, so the finger has already arrived
        // before the release.
        display.pointerMove({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    display.pointerUp(to);
}

Point middleOnScreen(const Node& node) {
    if (node.stage() == nullptr) {
        throw Error("the node \"{}\" is on no stage", node.name());
    }
    return node.stage()->toScreen(node.globalBounds().center());
}

} // namespace brisvale
