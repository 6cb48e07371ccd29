/*
 * Turns the run's numbers into displays, and touches a text or the bar only when its value differs
 * from the one last shown. The parts are null until `init` has built them, and `_boostBar` doubles
 * as the sign that it has. A later `init` keeps the parts and only sends zeros. Visibility follows
 * the caller's switches at each update, even when the value is old.
 */
#include "run/hud/GameUIScene.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"
#include "platform/display/Display.h"
#include "platform/display/TextField.h"
#include "run/hud/BoostBar.h"
#include "run/hud/GameUI.h"
#include "run/hud/MobileTutorial.h"

#include <algorithm>
#include <utility>

namespace brisvale {
namespace {

TextFormat counterFormat(Align align) {
    return {.font = GameUIScene::FONT, .size = 90, .align = align, .glow = Glow{}, .wrap = false};
}

} // namespace

// The switches are held by reference, so they must outlive the scene.
GameUIScene::GameUIScene(const GameUI& switches) : _switches(switches) {
    setTouchable(false);
}

void GameUIScene::init() {
    if (!initialized()) {
        const Stage& scene = Display::inst().scene();
        // The longer side counts as the width. If the design is 2000 wide and the stage 2400, the
        // right group moves by 400 and the middle one by 200.
        build(std::max(scene.stageWidth(), scene.stageHeight()) - GameConfig::ORG_RESOLUTION_WIDTH);
    }
    updateBoost(0);
    updateDistance(0);
    updatePoints(0);
}

void GameUIScene::updateBoost(int level) {
    if (changed(_oldBoost, level)) {
        _boostBar->setBoostLevel(level);
    }
}

void GameUIScene::updateDistance(int metres) {
    if (changed(_oldDistance, metres)) {
        // 42 becomes 00042m; a number with more than five digits is not cut.
        _distance->setText(fmt::format("{:05}m", metres));
    }
}

void GameUIScene::updatePoints(int points) {
    if (changed(_oldCoins, points)) {
        _points->setText(std::to_string(points));
    }
}

void GameUIScene::showTutorialPopUp(const std::string& label) {
    if (!initialized()) {
        return;
    }
    updateView();
    if (label.empty()) {
        hideTutorialPopUp();
    } else if (label != _lastType || label != _tutorial->currentFrameLabel()) {
        _tutorial->showFrame(label);
        _tutorial->tutorial().setVisible(true);
    }
    // `hideTutorialPopUp` leaves this as it is, so a popup hidden that way stays hidden while the
    // same label keeps coming. An empty label in between lets it show again.
    _lastType = label;
}

void GameUIScene::hideTutorialPopUp() {
    if (initialized()) {
        _tutorial->tutorial().setVisible(false);
    }
}

void GameUIScene::updateView() {
    if (initialized()) {
        _boostBar->setVisible(_switches.showBoostBar);
        _distance->setVisible(_switches.showDistance);
        _points->setVisible(_switches.showCoins);
        _coinSymbol->setVisible(_switches.showCoins);
    }
}

// On a wider stage the left group keeps its place, the middle one stays centred and the right one stays at the edge.
void GameUIScene::build(int diff) {
    _coinSymbol = add<Image>(Assets::inst().requireTexture("coinSymbol"));
    _coinSymbol->setPosition(1852 + diff, 12);

    _boostBar = add<BoostBar>(diff);
    _boostBar->setName("boostBar");
    _boostBar->setPosition(56, 11);

    _distance = add<TextField>(500, 150, "0000m", counterFormat(Align::Center));
    _distance->setName("distance");
    _distance->setPosition(800 + diff / 2.0, 3);

    _points = add<TextField>(300, 150, "0", counterFormat(Align::Right));
    _points->setName("points");
    _points->setPosition(1534 + diff, 3);

    _tutorial = add<MobileTutorial>();
    _tutorial->tutorial().setName("tutorial");
    _tutorial->tutorial().setPosition(705 + diff / 2.0, 584);
}

bool GameUIScene::changed(int& shown, int value) {
    updateView();
    // `initialized` comes first, so that a value sent too early is not recorded as shown. The
    // exchange stores the new value and compares the old one with it.
    return initialized() && std::exchange(shown, value) != value;
}

} // namespace brisvale
