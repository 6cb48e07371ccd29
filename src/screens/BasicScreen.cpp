/*
 * Leads a screen through its one arrival and its one departure. The arrival sizes the scene,
 * empties the shared menu layer, lets the subclass draw into it and then aligns the clip, which
 * makes the screen ready. Two flags keep a clip that is added or removed again from being built or
 * disposed of twice.
 */
#include "screens/BasicScreen.h"

#include "assets/GameConfig.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/device/PageBridge.h"
#include "run/PlayField.h"
#include "screens/Canvas.h"
#include "screens/Tools.h"

namespace brisvale {
namespace {

/// The whole part of a length that was scaled and scaled back, which may have come to lie a hair below a whole number.
double wholeUnits(double length) {
    // A length of 1536 may come back as 1535.9999999999 and would be cut to 1535. The nudge goes
    // away from zero, so negative lengths are treated alike.
    constexpr double ROUNDING_ERROR = 1e-9;
    return toInt(length + (length < 0 ? -ROUNDING_ERROR : ROUNDING_ERROR));
}

} // namespace

BasicScreen::BasicScreen(std::string_view symbol, int screenType) : LayoutClip(symbol), _screenType(screenType) {}

Node& BasicScreen::menuLayer() {
    return PlayField::menuLayer();
}

void BasicScreen::onAddedToStage() {
    LayoutClip::onAddedToStage();
    if (_ready) {
        return;
    }
    prepareScene();
    // Must come before `drawMenu`, or it would throw away what that has just built.
    menuLayer().removeChildren();
    drawMenu();
    trace(fmt::format("screen type {}, scale factor {}", _screenType, GameConfig::inst().SCALEFACTOR));
    alignClip();
}

void BasicScreen::onRemovedFromStage() {
    LayoutClip::onRemovedFromStage();
    if (!std::exchange(_disposed, true)) {
        dispose();
        Tools::recursiveStop(*this);
    }
}

void BasicScreen::prepareScene() {
    canvas::fitScene(canvas::menuStageHeight());
}

void BasicScreen::alignClip() {
    canvas::align(*this);
    _screenScale = scaleX();
    // The canvas is centred, so its scaled width plus twice its offset is the width of the window.
    // At scale 0.5 and x -68, that is 1136 - 136 = 1000 pixels, which gives a visible part 2000
    // units wide that begins at 136.
    const double pixelsWide = wholeUnits(canvas::WIDTH * _screenScale) + 2 * x();
    const double pixelsHigh = wholeUnits(canvas::HEIGHT * _screenScale) + 2 * y();
    _visibleRect = {wholeUnits(-x() / _screenScale), wholeUnits(-y() / _screenScale),
                    wholeUnits(pixelsWide / _screenScale), wholeUnits(pixelsHigh / _screenScale)};
    // Set after the visible rectangle and before the event, so that listeners find both in place.
    _ready = true;
    dispatch(READY);
}

void BasicScreen::gameStatusUpdate(const multiplayer::GameObject& /*status*/) {
    trace(symbolName() + "received a game status update");
}

void BasicScreen::setSinglePlayer(bool singlePlayer) {
    trace(fmt::format("{} set singleplayer mode = {}", symbolName(), singlePlayer));
}

void BasicScreen::setChallenged(bool challenged) {
    trace(fmt::format("{} set challenged = {}", symbolName(), challenged));
}

void BasicScreen::trace(const std::string& message) const {
    if (PageBridge* page = Platform::inst().page) {
        page->call("console.log", {message});
    }
}

} // namespace brisvale
