/*
 * Carries out the gestures read by the touch area, by changing the shared body's flags and
 * counters or by asking the flight for a jump. perform() refuses a gesture while input is blocked,
 * after death or during a stunt, and the method it hands over to then checks the gate for its own
 * move. Stunts and the boost set their flag, show their clip and announce themselves in the same
 * call.
 */
#include "run/runner/RunnerControls.h"

#include "assets/GameConfig.h"
#include "run/runner/Flight.h"
#include "run/runner/InputGates.h"
#include "run/runner/RunnerBody.h"

namespace brisvale {
namespace {

/// The first stunt stands still, and so pays for the ground that it gives the crowd.
constexpr int SPECIAL1_POINTS = 100;
constexpr int SPECIAL2_POINTS = 10;
/// After a swipe to the right he counts as coming from this much higher.
constexpr int SWIPE_RIGHT_LOOK_BACK = 30;

} // namespace

// The area goes deaf while he is in a double jump. It is declared as the last member, so the
// fields that its callbacks use are built before it and outlive it.
RunnerControls::RunnerControls(RunnerBody& body, Flight& flight, const InputGates& gates, Node& eventLayer,
                               const Stage& stage)
    : _body(body),
      _flight(flight),
      _gates(gates),
      _area(
          eventLayer, stage, [this] { return !(_body.jumping && _body.doubleJump); },
          [this](Gesture gesture) { perform(gesture); }) {}

// Does not look at the bar: hitRight() checks that it is full. The guard keeps a running boost
// from starting afresh.
void RunnerControls::boost() {
    if (_body.boost || _body.died) {
        return;
    }
    _body.boostCount = 0;
    _body.sprite.setBoostLoaded(false);
    _body.boost = true;
    _body.show(RunnerAnimation::BOOST);
    _body.announce(RunnerEvents::PLAYER_BOOST);
}

// Also wipes any jump and its speed, so that he comes out of the dash walking.
void RunnerControls::endBoost() {
    _body.boost = _body.jumping = _body.doubleJump = false;
    _body.jumpSpeed = 0;
    _body.show(RunnerAnimation::WALK);
}

void RunnerControls::perform(Gesture gesture) {
    if (_noEvent || _body.died || _body.inStunt()) {
        return;
    }
    switch (gesture) {
    case Gesture::Tap:
        return hitSpace();
    case Gesture::SwipeDown:
        return hitDown();
    case Gesture::SwipeUp:
        return hitUp();
    case Gesture::SwipeLeft:
        return hitLeft();
    case Gesture::SwipeRight:
        return hitRight();
    }
}

void RunnerControls::hitSpace() {
    if (!_gates.jumpActive) {
        return;
    }
    // A tap ends the glide even while he stumbles; only the jump is withheld then.
    if (_body.gliding) {
        _body.gliding = false;
        _body.forgetFlight();
    }
    if (!_body.stumbling) {
        _flight.jump(Flight::Wish::DoubleJump);
    }
}

void RunnerControls::hitDown() {
    if (_gates.jumpDownActive) {
        _body.gliding = false;
        _flight.jump(Flight::Wish::JumpDown);
    }
}

void RunnerControls::hitUp() {
    if (_gates.special2Active && canShowOff()) {
        _body.stuntCount += SPECIAL2_POINTS;
        _body.show(RunnerAnimation::SPECIAL2);
        _body.special2 = true;
        _body.announce(RunnerEvents::PLAYER_SPECIAL2);
    }
}

void RunnerControls::hitLeft() {
    if (_gates.special1Active && canShowOff()) {
        _body.stuntCount += SPECIAL1_POINTS;
        _body.show(RunnerAnimation::SPECIAL1);
        _body.special1 = true;
        _body.announce(RunnerEvents::PLAYER_SPECIAL1);
    }
}

void RunnerControls::hitRight() {
    if (!_gates.boostActive) {
        return;
    }
    _body.gliding = false;
    // Applies to each swipe that passes the gate, whether or not a boost follows: a lastY of 400
    // becomes 370, which is higher up, as y grows downward.
    _body.lastY -= SWIPE_RIGHT_LOOK_BACK;
    if (_body.boostCount == GameConfig::BOOST_LEVEL) {
        boost();
    }
}

// Death and a stunt in progress are not tested here, because perform() has ruled them out.
bool RunnerControls::canShowOff() const {
    return !_gates.noSpecials && !_body.jumping && !_body.boost && !_body.falling && !_body.stumbling;
}

} // namespace brisvale
