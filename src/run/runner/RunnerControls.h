#pragma once

#include "run/runner/TouchArea.h"

namespace brisvale {

class Flight;
class RunnerBody;
struct InputGates;

/// Turns the player's gestures into the runner's moves, or refuses them.
class RunnerControls final {
public:
    RunnerControls(RunnerBody& body, Flight& flight, const InputGates& gates, Node& eventLayer, const Stage& stage);

    /// While it is blocked, no gesture has any effect.
    void setBlocked(bool blocked) { _noEvent = blocked; }

    /// Empties the bar for a dash that lasts as long as its clip.
    void boost();
    void endBoost();

private:
    void perform(Gesture gesture);
    void hitSpace();
    void hitDown();
    void hitUp();
    void hitLeft();
    void hitRight();
    bool canShowOff() const;

    RunnerBody& _body;
    Flight& _flight;
    const InputGates& _gates;
    bool _noEvent = false;
    TouchArea _area;
};

} // namespace brisvale
