/*
 * Carries an element through its life: whole, playing a one-shot clip instead of its main picture,
 * then whole again or gone. Destructions and actions share the one slot `_clip`, and a clip found
 * there tells `reset` that the main picture has to be brought back. Being gone is no flag of its
 * own but the node's invisibility, which the end of a destruction brings about.
 */
#include "run/elements/InteractionElement.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"
#include "kit/sound/SoundManager.h"
#include "platform/core/Numbers.h"

namespace brisvale {

InteractionElement::InteractionElement(ElementKind type, int number, std::string textureName, bool animated)
    : LevelElement(std::move(textureName), animated), _type(type), _number(number) {}

int InteractionElement::leftX() const {
    return toInt(x() + insets().left);
}

int InteractionElement::topY() const {
    return toInt(y() + insets().top);
}

int InteractionElement::bottomY() const {
    return toInt(y() + height() + insets().bottom);
}

void InteractionElement::reset() {
    if (_clip) {
        dropClip();
    } else {
        resumeMainClip();
    }
    mc()->setVisible(true);
    _beingDestroyed = false;
}

void InteractionElement::rest() {
    if (_clip) {
        _clip->pause();
    }
    pauseMainClip();
}

InteractionElement::Fit InteractionElement::fitOf(const std::string& textureName) {
    const auto key = [&](const char* suffix) { return GameConfig::inst().integer(textureName + suffix); };
    return {{key("_HIT_LEFT"), key("_HIT_TOP"), key("_HIT_BOTTOM")}, key("_YOFFSET")};
}

// The right edge is not tested here; the overlap found by `checkForCollision` beforehand has to
// cover it.
bool InteractionElement::outside(const Insets& insets, const Rect& runner) const {
    return runner.right() < x() + insets.left || runner.bottom() < y() + insets.top ||
           runner.y > y() + height() + insets.bottom;
}

bool InteractionElement::touches(const Contact& runner) const {
    return !runner.spectator && whole() && !outside(insets(), runner.box);
}

bool InteractionElement::hitFromBelow(const Rect& runner) const {
    // With y 100, height 80 and a bottom inset of -10 the limit is 140: a head at 140 or lower
    // down has hit from below.
    return runner.y >= y() + height() - HEAD_BAND + insets().bottom;
}

void InteractionElement::setDestruction(const std::string& clipName) {
    _destructionX = GameConfig::inst().DESTRUCTIONS.at(clipName).xOffSet;
    _destructionFrames = Assets::inst().requireTextureVector(clipName);
}

void InteractionElement::startDestruction(int yOffset) {
    _beingDestroyed = true;
    hideMainPicture();
    TextureClip& clip = playOnce(_destructionFrames, [this] {
        // The finished clip stays in `_clip`, so that `reset` takes the branch that reloads the
        // main picture.
        _beingDestroyed = false;
        mc()->setVisible(false);
    });
    clip.setPosition(_destructionX, yOffset);
}

bool InteractionElement::playAction(const TextureVector& frames) {
    // A destruction's clip blocks an action too, even after it has ended, until `reset` drops it.
    if (_clip) {
        return false;
    }
    removeMainPicture();
    playOnce(frames, [this] {
        // Dropped first, so that `onActionEnded` finds the main picture back and the slot free.
        dropClip();
        onActionEnded();
    });
    return true;
}

void InteractionElement::playSound(std::string_view id) {
    SoundManager::inst().playSound(id);
}

TextureClip& InteractionElement::playOnce(const TextureVector& frames, std::function<void()> ended) {
    _clip = mc()->add<TextureClip>(frames, CLIP_RATE);
    _clip->setLoop(false);
    _clipEnd = _clip->on(TextureClip::COMPLETE, std::move(ended));
    _clip->play();
    return *_clip;
}

void InteractionElement::dropClip() {
    _clipEnd.cancel();
    _clip->pause();
    _clip->removeFromParent();
    _clip.reset();
    loadTexture();
}

} // namespace brisvale
