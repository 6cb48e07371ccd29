#pragma once

#include "platform/display/Geometry.h"

namespace brisvale {

class Display;
class Node;

/// Whole gestures between two frames, in screen pixels, for scripts and tests. They take the same road as a finger's.
void tap(Display& display, Point pixel);
void swipe(Display& display, Point from, Point to);
/// The middle of a node, in screen pixels. Throws an `Error` for one that is on no stage.
Point middleOnScreen(const Node& node);

} // namespace brisvale
