#pragma once

namespace brisvale::multiplayer {

/// The kinds of screen that a host game shows. They are not the states of `GameContainer`, which numbers its screens
/// differently. `APIManager` offers them as its own.
struct ScreenIds {
    static constexpr int MAINSCREEN = 0;
    static constexpr int GAMESCREEN = 1;
    static constexpr int RESULTSCREEN = 2;
    /// Help and credits.
    static constexpr int HOWTOSCREEN = 3;
    static constexpr int DISCONNECTSCREEN = 4;
};

} // namespace brisvale::multiplayer
