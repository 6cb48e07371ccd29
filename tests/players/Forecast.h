#pragma once

#include "players/Player.h"

namespace brisvale::test {

/// How the runner seems to be moving, in units a thirtieth of a second.
struct Motion {
    double forward = 0;
    double downward = 0;
    bool grounded = true;
    bool gliding = false;
    /// Much faster than he can run, so that obstacles give way.
    bool hurtling = false;
};

/// What a practised player expects to come of a plan.
struct Forecast {
    enum class Trouble { None, Stumble, Death };

    Trouble trouble = Trouble::None;
    /// Thirtieths of a second until then.
    int step = 0;

    bool clear() const { return trouble == Trouble::None; }
    bool betterThan(const Forecast& other) const {
        return trouble != other.trouble ? trouble < other.trouble : step > other.step;
    }
};

/// When to tap, in thirtieths of a second from now.
struct Plan {
    static constexpr int NEVER = -1;

    int firstTap = NEVER;
    int secondTap = NEVER;
};

/// Follows the runner through the pieces in sight, until shortly after his next landing.
Forecast forecast(const Sight& sight, const Motion& motion, const Plan& plan);

/// Whether there is something to stand on right under his feet.
bool standsOnSomething(const Sight& sight);

} // namespace brisvale::test
