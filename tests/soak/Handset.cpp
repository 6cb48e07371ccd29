/*
 * Drives a game through its driver, and writes each action into the journal before carrying it
 * out, so that the journal already names the step that fails. `launch` creates the driver that the
 * other actions need, and `quit` destroys it and looks for leftovers. `look` returns the state
 * that `press` works from and counts what was seen, in the same map that counts the presses.
 * Logged errors come to light in `settle` and `quit`.
 */
#include "soak/Handset.h"

#include "screens/GameScreen.h"
#include "soak/Journal.h"

#include <array>

namespace brisvale::test {
namespace {

/// The rows of a list count as one button.
std::string buttonKey(std::string_view what, const drive::GameState& state, const std::string& button) {
    // Cuts the name at the first digit or hyphen: `row12` becomes `row`, and a name with neither
    // stays whole.
    return fmt::format("{} {}/{}", what, state.screen, button.substr(0, button.find_first_of("-0123456789")));
}

} // namespace

Handset::Handset(Model model, std::uint64_t seed) : _model(std::move(model)), _seed(seed) {
    if (_model.tutorialPlayed) {
        Storage(_home.path()).store(GameScreen::TUTORIAL_STORE).save("tutorial", true);
    }
    // Counted before there is a game, as the baseline that `quit` subtracts.
    _listenersWithoutAGame = Census<ListenerList::Listener>::count();
}

void Handset::launch() {
    journal::note("launch");
    // The home folder is the same for each launch, so stored data survives, while the seed moves
    // on by one.
    const std::string settings = fmt::format("<settings>{}<ads><placeholders>{}</placeholders></ads></settings>",
                                             _service.settings(), _model.adverts);
    _driver.emplace(GameOptions{{.width = _model.width,
                                 .height = _model.height,
                                 .language = _model.language,
                                 .dataHome = _home.path(),
                                 .settingsFile = _home.write("settings.xml", settings)}},
                    _seed++);
}

void Handset::quit() {
    journal::note("quit");
    // The game has to be gone before the census, or its living nodes and listeners would count as
    // leftovers.
    _driver.reset();
    _fingers.clear();
    checkLog();
    const int nodes = Census<Node>::count();
    const int listeners = Census<ListenerList::Listener>::count() - _listenersWithoutAGame;
    if (nodes != 0 || listeners != 0) {
        throw Error("{} nodes and {} listeners have outlived the game", nodes, listeners);
    }
}

void Handset::checkLog() {
    const std::string errors = _log->errors();
    // Starts a new capture before the throw, so that the next check does not report the same
    // errors again.
    _log.emplace();
    if (!errors.empty()) {
        throw Error("the game logged an error: {}", errors);
    }
}

drive::GameState Handset::look() {
    drive::GameState state = _driver->state();
    // These are counts of looks, not of visits: a screen looked at three times counts three.
    ++_reached["screen " + state.screen];
    if (!state.phase.empty()) {
        ++_reached["phase " + state.phase];
    }
    if (!state.tutorial.empty()) {
        ++_reached["lesson " + state.tutorial];
    }
    for (const auto& [button, middle] : state.buttons) {
        ++_reached[buttonKey("offered", state, button)];
    }
    return state;
}

void Handset::frames(int count) {
    if (count > 0) {
        journal::note(fmt::format("frames {}", count));
        _driver->frames(count);
        _frameCount += count;
    }
}

void Handset::settle() {
    if (_driver->headless.http.pendingCount() > 0) {
        journal::note("settle");
        // The service delivers only during this stretch. Answers may lead to new requests, and the
        // driver returns false if they do not come to an end.
        _service.setDelivering(true);
        if (!_driver->settle()) {
            throw Error("the game never stops sending requests");
        }
        _service.setDelivering(false);
    }
    checkLog();
}

void Handset::draw() {
    journal::note("draw");
    _driver->headless.display.render();
    // Or the drawing would only be queued, along with the textures that it needs.
    _driver->headless.graphics.readPixels();
}

void Handset::tap(Point pixel) {
    journal::note(fmt::format("tap {} {}", pixel.x, pixel.y));
    _driver->tap(pixel);
}

void Handset::swipe(Point from, Point to) {
    journal::note(fmt::format("swipe {} {} {} {}", from.x, from.y, to.x, to.y));
    _driver->swipe(from, to);
}

void Handset::press(const drive::GameState& state, const std::string& button) {
    journal::note("press " + button);
    ++_reached[buttonKey("pressed", state, button)];
    // Taps the place noted in `state`, so the screen should not have changed since that `look`.
    _driver->tap(state.buttons.at(button));
}

int Handset::presses(const drive::GameState& state, const std::string& button) const {
    const auto found = _reached.find(buttonKey("pressed", state, button));
    return found != _reached.end() ? found->second : 0;
}

void Handset::hold(int finger, Point pixel) {
    journal::note(fmt::format("hold finger {} at {} {}", finger, pixel.x, pixel.y));
    // `second` is true for a finger that was not in the map, which goes down; a known one moves.
    // The map keeps the latest place for `liftFingers`.
    if (_fingers.insert_or_assign(finger, pixel).second) {
        _driver->headless.display.pointerDown(pixel, finger);
    } else {
        _driver->headless.display.pointerMove(pixel, finger);
    }
}

void Handset::liftFingers() {
    // The map is emptied first, so the next `hold` of a finger puts it down anew.
    for (const auto& [finger, pixel] : std::exchange(_fingers, {})) {
        journal::note(fmt::format("lift finger {}", finger));
        _driver->headless.display.pointerUp(pixel, finger);
    }
}

void Handset::type(const std::string& text) {
    journal::note("type " + text);
    _driver->type(text);
}

void Handset::pressEnter() {
    journal::note("key enter");
    _driver->pressEnter();
}

void Handset::pressBackspace() {
    journal::note("key backspace");
    _driver->headless.display.pressKey(Key::Backspace);
}

void Handset::pressBack() {
    journal::note("key back");
    _driver->pressBack();
}

void Handset::setActive(bool active) {
    journal::note(active ? "foreground" : "background");
    _driver->setActive(active);
}

void Handset::setMood(MoodyService::Mood mood, std::uint64_t whim) {
    // Must follow the order of `Mood`, whose value is the index; `at` throws for a mood without a
    // name.
    constexpr std::array NAMES{"sound", "gone", "overloaded", "babbling", "lying"};
    journal::note(fmt::format("the service is {}", NAMES.at(static_cast<std::size_t>(mood))));
    _service.setMood(mood, whim);
}

} // namespace brisvale::test
