/*
 * Looks up a block's record by its texture name and decides what a touch does. The order of the
 * tests matters: a boost smashes the block from any side, then landing is tried, then a bumped
 * head, and what remains is deadly.
 */
#include "run/elements/Block.h"

#include "assets/GameConfig.h"

#include <utility>

namespace brisvale {
namespace {

/// Feet that were no further than this below the top, one step ago, still land on it.
constexpr int LANDING_TOLERANCE = 10;

std::string nameOf(int number) {
    return fmt::format("Lvl1_Block_{}", number);
}

} // namespace

Block::Block(int number) : Block(number, GameConfig::inst().BLOCKS.at(nameOf(number))) {}

Block::Block(int number, const BlockInfo& info)
    : InteractionElement(ElementKind::BLOCK, number, nameOf(number), info.animated), _destructionY(info.yDestOffSet) {
    setFit({fitOf(textureName()).insets, info.yOffSet});
    setDestruction(info.destructionAni);
}

Reaction Block::checkReaction(const Contact& runner) {
    if (!touches(runner)) {
        return Reaction::NONE;
    }
    if (runner.boosting) {
        playSound("Snd_ObjectDestroyed");
        startDestruction(_destructionY);
        return Reaction::DESTROYED;
    }
    const double top = y() + insets().top;
    // With the top at 300 and a runner 100 high, a `lastY` of 208 gives 298 and he lands, even if
    // his feet are now at 320; 211 gives 301 and he does not.
    if (runner.box.bottom() <= top || runner.lastY + runner.box.height - LANDING_TOLERANCE <= top) {
        return Reaction::JUMPED_ON;
    }
    if (hitFromBelow(runner.box)) {
        return Reaction::BUMBED_HEAD;
    }
    // The runner may touch it for several steps; the sound comes only once.
    if (!std::exchange(_objectHitSndPlayed, true)) {
        playSound("Snd_ObjectHit");
    }
    return Reaction::DEAD;
}

} // namespace brisvale
