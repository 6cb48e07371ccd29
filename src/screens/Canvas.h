#pragma once

#include "platform/display/Geometry.h"

namespace brisvale {

class Node;

/// The canvas on which every screen and popup is designed. A device shows a window around its middle: less than all of
/// it on a tablet, and more than its width on a wide phone.
namespace canvas {

constexpr int WIDTH = 2272;
constexpr int HEIGHT = 1536;
/// Reaches past the edges of any screen, for blockers and dimming.
constexpr Rect BEYOND_ANY_SCREEN{-4000, -400, WIDTH + 8000, HEIGHT + 800};

/// Makes the scene that high and as wide as the device's shape asks, with the canvas of the menu layer in its middle.
void fitScene(int stageHeight);
/// The height of the scene while a menu is shown.
int menuStageHeight();
/// Scales and moves a child of the classic stage or the screen host so that it lies on the canvas of the menus.
void align(Node& clip);
/// The part of the canvas that the menu layer shows now.
Rect visiblePart();

} // namespace canvas
} // namespace brisvale
