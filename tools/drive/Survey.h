#pragma once

#include "platform/display/Geometry.h"

#include <functional>

namespace brisvale {
class Display;
class Node;
} // namespace brisvale

namespace brisvale::drive {

/// Calls `visit` in the order of drawing for each node that is not hidden, not faded out with its ancestors, and lies,
/// at least in part, on the screen and inside its ancestors' clipping. `area` is that part, in screen pixels.
void forEachVisible(Display& display, const std::function<void(Node& node, const Rect& area)>& visit);

/// Whether a touch at that pixel would go to the node or to something inside it.
bool reaches(Display& display, Point pixel, const Node& node);

} // namespace brisvale::drive
