/*
 * Reports a fall when the runner's box meets an opening whose left, top and right edges are read
 * from the configuration at construction; it has no lower edge, so a runner far below the top
 * still counts.
 */
#include "run/elements/Hole.h"

#include "assets/GameConfig.h"

namespace brisvale {

Hole::Hole(int number)
    : InteractionElement(ElementKind::HOLE, number, "Hole"),
      _hitLeft(GameConfig::inst().integer("Hole_HIT_LEFT")),
      _hitTop(GameConfig::inst().integer("Hole_HIT_TOP")),
      _hitRight(GameConfig::inst().integer("Hole_HIT_RIGHT")) {
    setFit({.yOffset = GameConfig::inst().integer("Hole_YOFFSET")});
}

Reaction Hole::checkReaction(const Contact& runner) {
    const Rect& box = runner.box;
    const bool inside = box.right() >= x() + _hitLeft && box.x <= x() + _hitRight && box.bottom() >= y() + _hitTop;
    return inside && !runner.spectator && !runner.boosting ? Reaction::FALL_IN_HOLE : Reaction::NONE;
}

} // namespace brisvale
