/*
 * Turns a touch into a pick-up: a whole item starts its effect, plays its sound and reports
 * `COLLECTED`.
 */
#include "run/elements/Collectibles.h"

#include "assets/GameConfig.h"

namespace brisvale {

Collectible::Collectible(ElementKind type, int number, std::string textureName, const std::string& effect,
                         std::string_view sound)
    : InteractionElement(type, number, std::move(textureName)),
      _sound(sound),
      _effectY(GameConfig::inst().DESTRUCTIONS.at(effect).yOffSet) {
    setDestruction(effect);
}

// The boxes are not compared here, so call it only for an item that the runner touches.
// `RewardPokal` skips the spectator test.
Reaction Collectible::checkReaction(const Contact& runner) {
    return runner.spectator ? Reaction::NONE : collect(_effectY);
}

Reaction Collectible::collect(int effectY) {
    if (!whole()) {
        return Reaction::NONE;
    }
    startDestruction(effectY);
    playSound(_sound);
    return Reaction::COLLECTED;
}

} // namespace brisvale
