/*
 * Keeps the crowd's position as a distance along the track and derives its picture's place from
 * the runner's. `move` must run each frame for that distance to keep up.
 */
#include "run/world/Meute.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"
#include "platform/core/Numbers.h"
#include "platform/display/Movie.h"
#include "run/runner/Runner.h"

#include <cmath>
#include <utility>

namespace brisvale {
namespace {

constexpr int START_GAP = 100;
/// The lead that catches a runner on the floor, and the one that reaches him on a platform.
constexpr int FLOOR_CATCH = 800;
constexpr int PLATFORM_CATCH = 1200;
/// How far above a surface he still counts as on it.
constexpr int HEIGHT_MARGIN = 50;

} // namespace

Meute::Meute(const Assets& assets) : _movie(assets.getMovie("Meute")) {
    if (!_movie) {
        throw Error("TextureList.xml names no animation library, so the movie \"Meute\" is missing");
    }
    _width = toInt(std::round(_movie->width()));
    // With a width of 300 the left edge starts at -400, so the front is 100 behind the start.
    _walked = -(_width + START_GAP);
    _movie->setX(_walked);
    addChild(_movie);
}

void Meute::move(int dxBase, int dx, const Runner* runner) {
    if (runner == nullptr) {
        return;
    }
    if (std::exchange(_firstMove, false)) {
        placeBehind(*runner);
    }
    _walked -= dxBase;
    // At the base speed the gap on the screen stays the same, so the picture needs no new place.
    if (dx != dxBase) {
        placeBehind(*runner);
    }
}

bool Meute::checkCollision(const Runner& runner) const {
    const double feet = runner.runnerAnimation().box().bottom();
    // y grows downwards. A lead of 900 catches him on the floor but not on a platform.
    const bool onFloor = lead(runner) > FLOOR_CATCH && feet >= GameConfig::FLOORLEVEL - HEIGHT_MARGIN;
    const bool higherUp = lead(runner) > PLATFORM_CATCH && feet >= GameConfig::PLATTFORMLEVEL_3 - HEIGHT_MARGIN;
    return !runner.spectator() && (onFloor || higherUp);
}

double Meute::lead(const Runner& runner) const {
    return _walked + _width - runner.walked();
}

void Meute::onAddedToStage() {
    _movie->play();
}

void Meute::onRemovedFromStage() {
    _movie->pause();
}

void Meute::placeBehind(const Runner& runner) {
    // With the sprite at 300, the runner at 1000 and the crowd at 700, the picture goes to 0.
    _movie->setX(runner.runnerAnimation().x() - (runner.walked() - _walked));
}

} // namespace brisvale
