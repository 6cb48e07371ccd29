#pragma once

#include "app/LocalParties.h"
#include "drive/GameState.h"
#include "platform/sdl/HeadlessPlatform.h"

namespace brisvale::drive {

/// A command that could not be carried out. The game is unharmed and can go on.
class CommandError final : public Error {
public:
    using Error::Error;
};

/// The whole game without a window, on a virtual clock, worked as a player would work it. It is what `brisvale-drive`
/// runs, and what tests and benchmarks use to play inside their own process. One may live at a time.
class Driver final {
public:
    /// Of real time.
    static constexpr int SETTLE_LIMIT_SECONDS = 15;

    /// By default nothing is kept on disk.
    explicit Driver(const GameOptions& options = {}, std::uint64_t seed = 1);

    /// Runs frames of a sixtieth of a second, without drawing.
    void frames(int count);
    /// Lets answers arrive, with the clock standing still, until no request is pending. False if that took too long.
    bool settle();
    /// Runs frames, settling after each, until `done` or for at most that many. False if it never came true.
    bool runUntil(const std::function<bool(const GameState&)>& done, int maxFrames = 3600);

    /// Whole gestures between two frames, in screen pixels.
    void tap(Point pixel);
    void swipe(Point from, Point to);
    /// Taps the middle of the visible thing of that name. Throws a `CommandError` if a finger could not reach it.
    void press(std::string_view name);
    void type(std::string_view text);
    void pressEnter();
    void pressBack();
    /// Brings the application to the foreground, or sends it to the background.
    void setActive(bool active);

    /// Draws the frame into a PNG. Throws a `CommandError` if that fails.
    void shot(const std::string& path);
    GameState state();

    HeadlessPlatform headless;
    LocalParties outside;
    TestGame game;
};

} // namespace brisvale::drive
