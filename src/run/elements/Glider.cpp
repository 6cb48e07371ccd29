/*
 * Shows a glider in one of two looks, waiting and taken, and changes to the second when the first
 * one's clip ends. Each look brings its own frames, fit and offset.
 */
#include "run/elements/Glider.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"

#include <utility>

namespace brisvale {

Glider::Glider(int number)
    : InteractionElement(ElementKind::GLIDER, number, "Glider1"),
      _waiting(lookOf("Glider1")),
      _taken(lookOf("Glider2")) {
    wear(_waiting);
}

void Glider::setX(double x) {
    // The offset is added only to the first placing after `wear`: with an offset of 20,
    // `setX(500)` gives 520, and a following `setX(510)` stays 510.
    InteractionElement::setX(std::exchange(_firstXPlacing, false) ? x + _look->xOffset : x);
}

Reaction Glider::checkReaction(const Contact& runner) {
    if (!touches(runner)) {
        return Reaction::NONE;
    }
    // A single frame has no clip to play, so the glider just disappears.
    if (_look->frames.size() == 1) {
        mc()->setVisible(false);
    } else if (playAction(_look->frames)) {
        playSound("Snd_GliderCollect");
    }
    return Reaction::GOT_GLIDER;
}

void Glider::reset() {
    wear(_waiting);
    InteractionElement::reset();
}

Glider::Look Glider::lookOf(const std::string& texture) {
    return {texture, Assets::inst().requireTextureVector(texture), fitOf(texture),
            GameConfig::inst().integer(texture + "_XOFFSET")};
}

void Glider::wear(const Look& look) {
    _look = &look;
    _firstXPlacing = true;
    changeTexture(look.name, look.frames.front());
    setFit(look.fit);
}

void Glider::onActionEnded() {
    // The end of the taken look's clip changes nothing.
    if (_look == &_waiting) {
        wear(_taken);
        // Setting the same place again adds the new picture's offsets.
        setX(x());
        setY(y());
    }
}

} // namespace brisvale
