#pragma once

#include "platform/display/Node.h"
#include "platform/display/TextFormat.h"

namespace brisvale {
class Stage;
} // namespace brisvale

namespace brisvale::standins {

constexpr Color INK = 0x1E2230;

/// How a stand-in's own screen lies over the game.
struct Modal {
    /// The part of the content that has to show, in the content's units.
    Rect area;
    /// The most that this part takes of the screen's width or height.
    double screenShare = 1;
    double shadeAlpha = 0;
};

/// Fills `root` with a shade over the whole stage and, in its middle, the content scaled to fit.
void layOutModal(Node& root, const NodePtr& content, const Stage& stage, const Modal& modal);

} // namespace brisvale::standins
