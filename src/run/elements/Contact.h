#pragma once

#include "platform/display/Geometry.h"

namespace brisvale {

/// The runner, as an element that he touches sees him.
struct Contact {
    Rect box;
    /// The top of his box one physics step ago.
    int lastY = 0;
    /// In a boost or shot from a cannon: obstacles give way.
    bool boosting = false;
    /// A ghost, who touches nothing but trophies.
    bool spectator = false;
};

/// What an element makes of being touched.
enum class Reaction {
    NONE = -1,
    JUMPED_ON = 1,
    DEAD = 2,
    BUMBED_HEAD = 3,
    COLLECTED = 4,
    DESTROYED = 5,
    STOLPERED = 6,
    TRAMPOLIN_JUMP = 7,
    CANON_SHOT = 8,
    GOT_GLIDER = 9,
    FALL_IN_HOLE = 10
};

} // namespace brisvale
