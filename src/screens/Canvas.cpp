/*
 * Fits the fixed canvas to the device's shape. The menu layer is moved in stage units, the classic
 * clips in viewport pixels, and both use the same origin, which keeps the two halves of a screen
 * on top of each other.
 */
#include "screens/Canvas.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "run/PlayField.h"

#include <cmath>

namespace brisvale::canvas {
namespace {

constexpr int WIDE_SCREEN_HEIGHT = 1280;

const DeviceFacts& device() {
    return Platform::inst().device.facts();
}

int stageWidthFor(int stageHeight) {
    return stageHeight * device().longSide() / device().shortSide();
}

/// Where the canvas begins on a stage of that height.
Point origin(int stageHeight) {
    // A 1920 by 1080 device has a menu stage of 2275 by 1280, so the canvas begins at 2, -128: a
    // little inside on the left, and cut off by 128 at the top.
    return {-std::floor((WIDTH - stageWidthFor(stageHeight)) / 2.0), -std::floor((HEIGHT - stageHeight) / 2.0)};
}

} // namespace

void fitScene(int stageHeight) {
    Display::inst().scene().setStageSize(stageWidthFor(stageHeight), stageHeight);
    const Point corner = origin(stageHeight);
    PlayField::menuLayer().setPosition(corner.x, corner.y);
}

int menuStageHeight() {
    // Multiplied out to avoid a division. A 2048 by 1536 device is exactly four to three, so it
    // gets the full canvas height.
    const bool widerThanFourToThree = 4 * device().shortSide() < 3 * device().longSide();
    return widerThanFourToThree ? WIDE_SCREEN_HEIGHT : HEIGHT;
}

void align(Node& clip) {
    const int stageHeight = menuStageHeight();
    const double scale = Display::inst().scene().viewport().width / stageWidthFor(stageHeight);
    const Point corner = origin(stageHeight);
    clip.setScale(scale);
    clip.setPosition(corner.x * scale, corner.y * scale);
}

Rect visiblePart() {
    const Stage& scene = Display::inst().scene();
    const Node& layer = PlayField::menuLayer();
    return {-layer.x(), -layer.y(), static_cast<double>(scene.stageWidth()), static_cast<double>(scene.stageHeight())};
}

} // namespace brisvale::canvas
