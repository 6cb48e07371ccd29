/*
 * Drives a complete game from a benchmark by running its frame loop until a condition holds. The
 * waiting goes through runUntil, which gives up with an `Error` once its patience is spent or the
 * device asks to exit. press builds on it, and logIn chains presses, each waiting for its button
 * to appear.
 */
#include "real/RealGame.h"

#include "drive/GameState.h"
#include "platform/display/Gestures.h"
#include "screens/GameScreen.h"
#include "screens/LaunchIntro.h"

#include <cstdlib>

namespace brisvale::test {
namespace {

constexpr double PATIENCE_MS = 120'000;

GameOptions optionsFor(const std::string& rankingUrl) {
    // The 0 leaves a driver that is already set in the environment alone. This runs while
    // `options` is initialised, ahead of the `desktop` member that is built from it.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    GameOptions options;
    options.platform.language = "en";
    options.rankingUrl = rankingUrl;
    return options;
}

} // namespace

RealGame::RealGame(const std::string& rankingUrl) : options(optionsFor(rankingUrl)) {}

void RealGame::runUntil(const std::function<bool()>& done) {
    const double limit = desktop.clock.now() + PATIENCE_MS;
    desktop.runUntil([&] { return done() || desktop.clock.now() > limit; });
    if (desktop.device.exitRequested() || desktop.clock.now() > limit) {
        throw Error("the game did not get to where the benchmark waited for it");
    }
}

void RealGame::runFor(double ms) {
    const double end = desktop.clock.now() + ms;
    runUntil([&] { return desktop.clock.now() >= end; });
}

void RealGame::press(const std::string& button) {
    drive::GameState state;
    runUntil([&] {
        // Read afresh at each ask, so that the tap goes to where the button was in the last state
        // seen.
        state = drive::GameState::of(game, desktop.display);
        return state.buttons.contains(button);
    });
    tap(desktop.display, state.buttons.at(button));
}

bool RealGame::loginBoxShows() const {
    const NodePtr nameField = game.launchScreen() != nullptr ? game.launchScreen()->part("input") : nullptr;
    return nameField && nameField->visible() && nameField->alpha() > 0;
}

void RealGame::logIn() {
    desktop.storage.store(GameScreen::TUTORIAL_STORE).save("tutorial", true);
    press("input");
    desktop.display.typeText("Ada");
    press("accept");
    press("chooseClub");
    press("club2");
    runFor(500);
}

} // namespace brisvale::test
