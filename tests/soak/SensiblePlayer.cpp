/*
 * Takes a game from the state it is in to a wanted one by looking, pressing one button and looking
 * again. Every errand goes through `pursue`, with a list of buttons and a test for having arrived.
 * The order of a list matters, as the first button on offer wins: what closes a dialog comes
 * before what works the screen beneath.
 */
#include "soak/SensiblePlayer.h"

#include <algorithm>

namespace brisvale::test {
namespace {

using drive::GameState;

/// Longer than a menu takes to slide.
constexpr int GLANCE_FRAMES = 15;
constexpr int PATIENCE_FRAMES = 60 * Scheduler::FRAME_RATE;

// These have two uses: `goHome` presses them first, and `atHome` takes any of them on show as a
// sign that something is still open.
const std::vector<std::string> CLOSERS{"btnNo",     "socialCancel", "closeError", "close",
                                       "closePage", "btnClose",     "closeClubs", "BtnPlayWithoutTeam"};

bool atHome(const GameState& state) {
    const auto offered = [&](const std::string& button) { return state.buttons.contains(button); };
    return offered("quickStart") && std::ranges::none_of(CLOSERS, offered);
}

} // namespace

void SensiblePlayer::goHome() {
    Buttons ways = CLOSERS;
    ways.insert(ways.end(), {"input", "BtnSurrender_GameScreen", "BtnPause_GameScreen", "BtnSkip_GameScreen",
                             "BtnMainMenu_ResultScreen", "home", "BtnMainScreen_HelpScreen",
                             "BtnMainScreen_CreditScreen", "settings"});
    pursue("get back to the main screen", ways, atHome);
}

void SensiblePlayer::startRun() {
    std::optional<double> landmark;
    const auto rolling = [&](const GameState& state) {
        if (state.phase != "running" || state.pieces.empty() || state.runner->died) {
            return false;
        }
        const double x = state.pieces.front().box.x;
        // The first glance only sets the landmark, as `value_or` compares it with itself. With the
        // first piece at 300, 300 and then 280, the third glance is the one that sees the world
        // move.
        return std::exchange(landmark, x).value_or(x) != x;
    };
    pursue("start a run", {"BtnPlayWithoutTeam", "quickStart", "BtnPlayAgain_ResultScreen", "BtnSkip_GameScreen"},
           rolling);
}

void SensiblePlayer::endRun() {
    pursue("end the run", {"close", "BtnSurrender_GameScreen", "BtnPause_GameScreen"},
           [](const GameState& state) { return state.screen == "result"; });
}

void SensiblePlayer::press(const std::string& button) {
    // With no buttons to press, this only waits for the wanted one to appear.
    pursue("reach " + button, {}, [&](const GameState& state) { return state.buttons.contains(button); });
    _handset.press(_handset.look(), button);
    _handset.settle();
    _handset.frames(GLANCE_FRAMES);
}

void SensiblePlayer::pursue(std::string_view errand, const Buttons& buttons, const Goal& goal) {
    for (int waited = 0;; waited += GLANCE_FRAMES) {
        _handset.settle();
        const GameState state = _handset.look();
        if (goal(state)) {
            return;
        }
        // Checked after the goal, so arriving at the very last glance still counts.
        if (waited > PATIENCE_FRAMES) {
            throw Error("a sensible player could not {}, and saw {}", errand, state.toJson());
        }
        const auto button = std::ranges::find_if(buttons, [&](const auto& one) { return state.buttons.contains(one); });
        // A dead runner's game is still in its running phase for a while; nothing is pressed then,
        // and only time passes.
        const bool watchingHimFall = state.phase == "running" && state.runner->died;
        if (button != buttons.end() && !watchingHimFall) {
            _handset.press(state, *button);
            if (*button == "input") {
                _handset.type("Grace");
                _handset.pressEnter();
            }
        }
        _handset.frames(GLANCE_FRAMES);
    }
}

} // namespace brisvale::test
