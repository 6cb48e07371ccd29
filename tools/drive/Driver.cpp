/*
 * Steps the game frame by frame and feeds it taps, swipes, text and keys through the headless
 * platform it owns. `frames` moves the game on, `settle` waits in real time for requests, and
 * `runUntil` combines the two while it watches `state`. `press` looks its target up among the
 * visible nodes and then goes through `tap`.
 */
#include "drive/Driver.h"

#include "drive/Survey.h"
#include "platform/display/Gestures.h"
#include "platform/net/Settling.h"

#include <chrono>

namespace brisvale::drive {

// Each member is built from those before it, so their order in the class matters: `outside` takes
// parts of `headless`, and `game` takes parts of both.
Driver::Driver(const GameOptions& options, std::uint64_t seed)
    : headless(options.platform, seed),
      outside(headless.platform, headless.display, headless.settings, headless.clock, options),
      game(headless.platform, headless.display, outside.parties()) {}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        headless.frame();
    }
}

bool Driver::settle() {
    using namespace std::chrono;
    // The deadline is on the steady clock because the game's own clock stands still here and would
    // never reach it.
    return settleRequests(headless.scheduler, headless.http, steady_clock::now() + seconds(SETTLE_LIMIT_SECONDS));
}

bool Driver::runUntil(const std::function<bool(const GameState&)>& done, int maxFrames) {
    // `done` is tested before each frame and once more after the last, so a state that already
    // fits costs no frame, and a `maxFrames` of 0 still gets one test.
    for (int i = 0; i < maxFrames; ++i) {
        if (done(state())) {
            return true;
        }
        frames(1);
        if (headless.http.pendingCount() > 0) {
            settle();
        }
    }
    return done(state());
}

void Driver::tap(Point pixel) {
    brisvale::tap(headless.display, pixel);
}

void Driver::swipe(Point from, Point to) {
    brisvale::swipe(headless.display, from, to);
}

void Driver::press(std::string_view name) {
    std::optional<Point> middle;
    bool visible = false;
    forEachVisible(headless.display, [&](Node& node, const Rect& area) {
        if (node.name() == name) {
            visible = true;
            // The area is only the visible part: a button 100 wide with 40 clipped away is tapped
            // in the middle of the other 60. Among several reachable nodes of that name the last
            // one drawn wins.
            if (reaches(headless.display, area.center(), node)) {
                middle = area.center();
            }
        }
    });
    if (!middle) {
        throw visible ? CommandError("{} is out of reach", name) : CommandError("nothing named {} is visible", name);
    }
    tap(*middle);
}

void Driver::type(std::string_view text) {
    headless.display.typeText(text);
}

void Driver::pressEnter() {
    headless.display.pressKey(Key::Enter);
}

void Driver::pressBack() {
    headless.device.pressKey(DeviceKey::Back);
}

void Driver::setActive(bool active) {
    headless.setActive(active);
}

void Driver::shot(const std::string& path) {
    try {
        headless.screenshot(path);
    } catch (const Error& error) {
        // Rethrown as a `CommandError` so that `execute` answers it and the session goes on.
        throw CommandError("{}", error.what());
    }
}

GameState Driver::state() {
    return GameState::of(game, headless.display);
}

} // namespace brisvale::drive
