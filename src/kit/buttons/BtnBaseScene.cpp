/*
 * Maps a scene button's textures to labelled looks and chooses among them by state. setState()
 * tests inactive, selected and held down in that order, so the first that applies wins. Label
 * changes go through the base class first and are then decorated.
 */
#include "kit/buttons/BtnBaseScene.h"

#include <algorithm>

namespace brisvale {

BtnBaseScene::BtnBaseScene(TextureVector textures, std::shared_ptr<TextField> label)
    : SceneButton(std::move(textures), std::move(label)) {
    // Three textures label only the first three looks, as frames 1 to 3; textures beyond the list
    // get no label.
    for (int i = 0; i < std::min<int>(textureCount(), LOOKS.size()); ++i) {
        addLabel(std::string(LOOKS.at(i)), i + 1);
    }
    decorate("normal");
}

void BtnBaseScene::setCustomClickArea(const Rect& area) {
    SceneButton::setCustomClickArea(area);
    // Applies the stored alpha, which may have been set before there was an area to show it on.
    clickQuad()->setAlpha(_clickAreaAlpha);
    showFrame("normal");
}

void BtnBaseScene::setClickAreaAlpha(double alpha) {
    _clickAreaAlpha = alpha;
    if (clickQuad()) {
        clickQuad()->setAlpha(alpha);
    }
}

void BtnBaseScene::setPressQuad(std::shared_ptr<Quad> quad) {
    // Only takes the old quad away. The new one appears when setState() next finds the button held
    // down.
    if (_pressQuad) {
        removeChild(*_pressQuad);
    }
    _pressQuad = std::move(quad);
}

void BtnBaseScene::addStandardGlow(const Glow& glow) {
    SceneButton::addStandardGlow(glow);
    showFrame("normal");
}

void BtnBaseScene::gotoFrameLabel(std::string_view label) {
    SceneButton::gotoFrameLabel(label);
    decorate(label);
}

void BtnBaseScene::setState() {
    // Removed on every change of state and put back only for the pressed look, at index 0 so that
    // it lies behind the picture.
    if (_pressQuad) {
        removeChild(*_pressQuad);
    }
    if (!active()) {
        showFrame("inactive");
    } else if (selected()) {
        showFrame("selected");
    } else if (mouseDown()) {
        showFrame("pressed");
        if (_pressQuad) {
            addChildAt(_pressQuad, 0);
        }
    } else {
        showFrame("normal");
    }
}

void BtnBaseScene::onTouch(TouchEvent& touch) {
    SceneButton::onTouch(touch);
    // The base class has already handled the touch. The Left phase is let through even when
    // propagation is stopped.
    if (_stopPropagation && touch.phase != TouchEvent::Phase::Left) {
        touch.stopImmediatePropagation();
    }
}

} // namespace brisvale
