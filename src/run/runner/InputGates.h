#pragma once

namespace brisvale {

/// Which moves the player may make. A run's start opens them all, and the tutorial opens them one lesson at a time.
struct InputGates {
    bool jumpActive = false;
    bool doubleJumpActive = false;
    bool jumpDownActive = false;
    bool boostActive = false;
    /// The stunts: 1 is the swipe left, 2 the swipe up.
    bool special1Active = false;
    bool special2Active = false;
    /// Refuses both stunts whatever their gates say, and takes their lessons out of the tutorial.
    bool noSpecials = false;

    void setAll(bool open) {
        jumpActive = doubleJumpActive = open;
        setSwipes(open);
    }

    void setSwipes(bool open) { jumpDownActive = boostActive = special1Active = special2Active = open; }
};

} // namespace brisvale
