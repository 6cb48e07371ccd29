/*
 * Fires the runner when he touches it, unless he is already too far to the right.
 */
#include "run/elements/Canon.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"

namespace brisvale {

Canon::Canon(int number)
    : InteractionElement(ElementKind::CANON, number, "Canon"),
      _shot(Assets::inst().requireTextureVector(textureName())),
      _hitRight(GameConfig::inst().integer("Canon_HIT_RIGHT")) {
    setFit(fitOf(textureName()));
}

Reaction Canon::checkReaction(const Contact& runner) {
    // With `right()` at 500 and `_hitRight` at -40, a runner whose left edge is beyond 460 is no
    // longer fired.
    if (!touches(runner) || runner.box.x > right() + _hitRight) {
        return Reaction::NONE;
    }
    if (playAction(_shot)) {
        playSound("Snd_Cannon");
    }
    return Reaction::CANON_SHOT;
}

} // namespace brisvale
