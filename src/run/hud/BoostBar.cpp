#include "run/hud/BoostBar.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"

#include <cmath>

namespace brisvale {

BoostBar::BoostBar(int diff) : _boostInactive(add<Node>()) {
    Assets& assets = Assets::inst();
    _boostFill = _boostInactive->add<Image>(assets.requireTexture("boostBarFill"));
    _wholeFill = _boostFill->localBounds();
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
    const double width = std::trunc(std::trunc(_wholeFill.width) * level / GameConfig::BOOST_LEVEL);
    _boostFill->setClipRect(Rect{0, 0, width, _wholeFill.height});
}

} // namespace brisvale
