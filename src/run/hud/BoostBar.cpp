/*
 * Shows either a track with a fill cut to the boost level or, once the level is full, a clip in
 * its place. Each cut starts from a copy of the whole picture, so the fill can grow again after it
 * has shrunk. The hint is told on the same occasion whether the bar is full.
 */
#include "run/hud/BoostBar.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"

#include <algorithm>
#include <cmath>

namespace brisvale {
namespace {

/// Null when nothing of the picture is left. Clipping the node instead would cost two draw calls.
TexturePtr leftPart(Texture texture, double width) {
    // Content from 10 to 190 in a picture 200 wide, cut at 100, keeps 90 of its 180, so the region
    // is halved too.
    const double kept = std::min(width - texture.content.x, texture.content.width);
    if (kept <= 0) {
        return nullptr;
    }
    // Must come before `content.width` is overwritten, as the share is taken of the old width.
    texture.region.width *= kept / texture.content.width;
    texture.content.width = kept;
    texture.width = width;
    return std::make_shared<Texture>(std::move(texture));
}

} // namespace

BoostBar::BoostBar(int diff) : _boostInactive(add<Node>()) {
    Assets& assets = Assets::inst();
    _wholeFill = assets.requireTexture("boostBarFill");
    _boostInactive->add<Image>(assets.requireTexture("boostBar_track"))->setPosition(71, 1);
    _boostFill = _boostInactive->add<Image>();
    _boostFill->setName("boostFill");
    _boostFill->setPosition(71, 1);
    _boostInactive->add<Image>(assets.requireTexture("boostBar_frame"))->setPosition(29, -10);
    _boostInactive->add<Image>(assets.requireTexture("boostboot"))->setPosition(0, 21);

    _fullBoost = add<TextureClip>(assets.requireTextureVector("boostBarActive"), 24);
    _fullBoost->setPosition(-13, -12);
    _fullBoost->setVisible(false);

    _boostHint = add<BoostHint>();
    _boostHint->setName("boostHint");
    _boostHint->setPosition(700 + diff / 2.0, 425);
}

void BoostBar::setBoostLevel(int level) {
    const bool full = level >= GameConfig::BOOST_LEVEL;
    _fullBoost->setVisible(full);
    _boostInactive->setVisible(!full);
    if (full) {
        _fullBoost->play();
        _boostHint->show();
        return;
    }
    _fullBoost->stop();
    _boostHint->hide();
    const double width = std::trunc(std::trunc(_wholeFill->width) * level / GameConfig::BOOST_LEVEL);
    _boostFill->setTexture(leftPart(*_wholeFill, width));
}

} // namespace brisvale
