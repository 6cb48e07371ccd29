#pragma once

#include "app/LocalParties.h"
#include "platform/sdl/DesktopPlatform.h"

namespace brisvale::test {

/// The game as `brisvale` puts it together: a window of 1280 x 720, threads, and the system's clock. It keeps nothing
/// on disk, and its sound is mixed but not heard.
class RealGame final {
public:
    explicit RealGame(const std::string& rankingUrl = {});

    /// Runs the game's own frame loop. `done` is asked between frames; throws an `Error` if it never comes true.
    void runUntil(const std::function<bool()>& done);
    void runFor(double ms);
    /// Waits for the button, and taps it.
    void press(const std::string& button);

    bool loginBoxShows() const;
    /// From the start to the main screen, as a player who has joined a club and is through with the tutorial.
    void logIn();

    GameOptions options;
    DesktopPlatform desktop{options.platform};
    LocalParties outside{desktop.platform, desktop.display, desktop.settings, desktop.clock, options};
    TestGame game{desktop.platform, desktop.display, outside.parties()};
};

} // namespace brisvale::test
