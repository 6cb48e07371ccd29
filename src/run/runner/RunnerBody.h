#pragma once

#include "run/runner/RunnerAnimation.h"
#include "run/runner/RunnerEvents.h"

namespace brisvale {

class RunServices;

/// What the runner is doing, and the sprite that shows it: the state that his flight, his controls and his reactions
/// share.
class RunnerBody final {
public:
    explicit RunnerBody(RunServices& services);

    /// Ends both stunts and shows the clip. A dead runner keeps the clip of his death, whose end ends the run.
    void show(std::string_view clip);
    void announce(EventType<> event) const;

    bool inStunt() const { return special1 || special2; }
    /// As if he had not left the ground, so that a fresh jump can start.
    void forgetFlight() { jumping = doubleJump = jumpDown = false; }

    RunnerAnimation sprite;

    /// Units a physics step, negative upward. It outlasts a landing, so a fall off an edge starts at full tilt.
    double jumpSpeed = 55;
    /// The top of the hit box before the latest step.
    int lastY = 0;

    bool jumping = false;
    /// This flight's second start has been used.
    bool doubleJump = false;
    /// The next support that he finds does not hold him.
    bool jumpDown = false;
    /// This flight has turned downward.
    bool falling = false;
    bool trampolinPending = false;
    bool canonPending = false;
    bool canonFlight = false;
    bool gliding = false;
    bool boost = false;
    bool stumbling = false;
    bool special1 = false;
    bool special2 = false;
    bool inHole = false;
    bool died = false;
    bool diedByFall = false;

    /// The world moves, and he stays where he is.
    bool mapMove = true;
    bool events = true;

    int coinCount = 0;
    int stuntCount = 0;
    int canonCount = 0;
    int boostCount = 0;

private:
    const EventDispatcher& _scene;
};

} // namespace brisvale
