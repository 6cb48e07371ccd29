/*
 * Sorts a touch into a bumped head or a throw, and plays the bounce with its sound unless one is
 * still running.
 */
#include "run/elements/Trampolin.h"

#include "assets/Assets.h"

namespace brisvale {
namespace {

/// Feet no further than this below the mat have come from above.
constexpr int LANDING_TOLERANCE = 30;

} // namespace

Trampolin::Trampolin(int number)
    : InteractionElement(ElementKind::TRAMPOLIN, number, "Trampolin"),
      _bounce(Assets::inst().requireTextureVector(textureName())) {
    setFit(fitOf(textureName()));
}

Reaction Trampolin::checkReaction(const Contact& runner) {
    if (runner.boosting || !touches(runner)) {
        return Reaction::NONE;
    }
    // With the mat at 500, feet at 530 came from above and feet at 531 did not. This outranks the
    // head test.
    const bool fromAbove = runner.box.bottom() - LANDING_TOLERANCE <= y() + insets().top;
    if (!fromAbove && hitFromBelow(runner.box)) {
        return Reaction::BUMBED_HEAD;
    }
    if (playAction(_bounce)) {
        playSound("Snd_Trampolin");
    }
    return Reaction::TRAMPOLIN_JUMP;
}

} // namespace brisvale
