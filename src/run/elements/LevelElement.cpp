/*
 * Keeps one picture, a still or a clip, under the element's node and shows, hides or replaces it
 * there. Position and size are read back from that node, so taking the picture out can change the
 * element's size.
 */
#include "run/elements/LevelElement.h"

#include "assets/Assets.h"
#include "platform/core/Numbers.h"

namespace brisvale {

LevelElement::LevelElement(std::string textureName, bool animated) : _textureName(std::move(textureName)) {
    if (animated) {
        _mainClip = std::make_shared<TextureClip>(Assets::inst().requireTextureVector(_textureName), CLIP_RATE);
        _mainPic = _mainClip;
    } else {
        _mainPic = std::make_shared<Image>(Assets::inst().requireTexture(_textureName));
    }
    loadTexture();
}

int LevelElement::height() const {
    // A height worked out from two edges can come out a hair short of the whole number that it is.
    constexpr double ROUNDING = 1e-6;
    return toInt(_holder->height() + ROUNDING);
}

bool LevelElement::checkForCollision(const Rect& runner) const {
    // A subclass can shift or narrow the box sideways through `hitX` and `hitWidth`; the vertical
    // extent stays the node's own.
    const double left = hitX();
    return runner.right() >= left && runner.bottom() >= y() && runner.x <= left + hitWidth() &&
           runner.y <= y() + height();
}

void LevelElement::loadTexture() {
    // Both steps are needed: a picture that was removed comes back by being added, and a still
    // that was only hidden comes back by being made visible.
    _holder->addChild(_mainPic);
    _mainPic->setVisible(true);
    if (_mainClip) {
        _mainClip->setCurrentFrame(0);
        _mainClip->play();
    }
}

void LevelElement::changeTexture(std::string_view name, TexturePtr texture) {
    _textureName = name;
    _mainPic->setTexture(std::move(texture));
}

void LevelElement::removeMainPicture() {
    _mainPic->removeFromParent();
    if (_mainClip) {
        _mainClip->pause();
    }
}

void LevelElement::pauseMainClip() {
    if (_mainClip) {
        _mainClip->pause();
    }
}

void LevelElement::resumeMainClip() {
    if (_mainClip && !_mainClip->playing()) {
        _mainClip->play();
    }
}

void LevelElement::hideMainPicture() {
    if (_mainClip) {
        removeMainPicture();
    } else {
        _mainPic->setVisible(false);
    }
}

} // namespace brisvale
