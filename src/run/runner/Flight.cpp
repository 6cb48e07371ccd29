/*
 * Moves the runner up and down in steps of a thirtieth of a second, so that the course of a jump
 * does not hang on the frame rate. `advance` either goes through `jump`, which starts a leap or
 * runs the steps owed, or just looks for ground. The state is shared through `RunnerBody`, and
 * `_findGround` can itself turn it into a cannon flight. Negative speeds go up, and a negative
 * ground means none.
 */
#include "run/runner/Flight.h"

#include "assets/GameConfig.h"
#include "kit/sound/SoundManager.h"
#include "platform/core/Numbers.h"
#include "run/runner/InputGates.h"
#include "run/runner/RunnerBody.h"

#include <algorithm>
#include <utility>

namespace brisvale {
namespace {

constexpr double STEPS_PER_SECOND = 30;

// In units a step
constexpr double GRAVITY = 4;
constexpr double CANON_GRAVITY = GRAVITY * 0.8;
constexpr double FALL_SPEED_LIMIT = 60;
// A plain jump rises 55 + 51 + ... + 3 = 406 units: 55 at the start, the rest in 13 steps. On the
// 14th the speed is 1 and the fall begins.
constexpr double JUMP_SPEED = 55;
constexpr double DOUBLE_JUMP_SPEED = JUMP_SPEED * 0.7;
constexpr double TRAMPOLIN_SPEED = 100;
constexpr double GLIDE_SPEED = 5;

/// A jump-down counts as coming from this much higher, so that it meets, and passes, the platform that it starts on.
constexpr int JUMP_DOWN_LOOK_BACK = 30;

} // namespace

Flight::Flight(RunnerBody& body, const InputGates& gates, std::function<int()> findGround)
    : _body(body), _gates(gates), _findGround(std::move(findGround)) {}

void Flight::reset() {
    _body.forgetFlight();
    _onGround = false;
    _frameTime = 0;
    _stepsOwed = 0;
    rememberHeight();
}

void Flight::advance(bool mayFall) {
    // A pending throw or shot goes this way too, although the runner is not jumping yet, and is
    // started there.
    if ((_body.jumping || _body.trampolinPending || _body.canonFlight || _body.canonPending) && !_body.boost) {
        jump();
    } else {
        rememberHeight();
        _onGround = _findGround() >= 0;
    }
    // Walking off an edge counts as jumping without a `start`, so the next frames run fall steps
    // with no sound and no kick upwards.
    if (!_onGround && !_body.boost && mayFall) {
        _body.jumping = true;
    }
}

void Flight::jump(Wish wish) {
    if (_body.boost || _body.diedByFall) {
        return;
    }
    const bool jumpDown = wish == Wish::JumpDown && !_body.jumpDown;
    const bool doubleJump = wish == Wish::DoubleJump && _gates.doubleJumpActive && !_body.doubleJump;
    // In mid-air a plain wish only runs the steps owed.
    if (_body.jumping && !jumpDown && !doubleJump) {
        runSteps();
        return;
    }
    const bool belowFloor = _body.sprite.box().bottom() >= GameConfig::FLOORLEVEL + 1;
    if (wish != Wish::JumpDown || !belowFloor) {
        start(jumpDown);
    }
}

void Flight::start(bool jumpDown) {
    // Read before `jumping` is set: any start in mid-air, a jump-down included, uses up the double
    // jump.
    _body.doubleJump = _body.doubleJump || _body.jumping;
    _body.jumping = true;
    _body.falling = false;
    SoundManager::inst().playSound("Snd_Jump");

    if (jumpDown) {
        _body.announce(RunnerEvents::PLAYER_JUMPDOWN);
        // Stops a rise but keeps the speed of a fall: -20 becomes 0, and 12 stays 12.
        _body.jumpSpeed = std::max(_body.jumpSpeed, 0.0);
        _body.lastY = toInt(_body.sprite.y() - JUMP_DOWN_LOOK_BACK);
        _body.jumpDown = true;
    } else if (_body.doubleJump) {
        _body.announce(RunnerEvents::PLAYER_DOUBLEJUMP);
        // A cannon flight keeps its speed and adds the kick, so -10 becomes -48.5; otherwise the
        // kick replaces even a fast fall with -38.5.
        _body.jumpSpeed = (_body.canonFlight ? _body.jumpSpeed : 0) - DOUBLE_JUMP_SPEED;
    } else {
        takeOff();
    }
    showStart();
    _body.sprite.setY(_body.sprite.y() + _body.jumpSpeed);
}

void Flight::takeOff() {
    // The exchange uses the flag up. If a shot is pending as well, the trampoline wins and the
    // shot stays pending.
    if (std::exchange(_body.trampolinPending, false)) {
        _body.announce(RunnerEvents::PLAYER_JUMP_TRAMPOLIN);
        _body.jumpSpeed = -TRAMPOLIN_SPEED;
        return;
    }
    if (std::exchange(_body.canonPending, false)) {
        _body.announce(RunnerEvents::PLAYER_CANON_SHOT);
        _body.canonFlight = true;
    } else {
        _body.announce(RunnerEvents::PLAYER_JUMP);
    }
    _body.jumpSpeed = -JUMP_SPEED;
}

void Flight::showStart() {
    if (_body.gliding) {
        _body.show(RunnerAnimation::GLIDER);
    } else if (_body.jumpSpeed > 0 && !_body.stumbling) {
        _body.show(RunnerAnimation::FALL);
    } else if (_body.canonFlight) {
        _body.show(RunnerAnimation::SHOOT);
    } else if (!_body.stumbling) {
        _body.show(RunnerAnimation::JUMP);
    }
}

void Flight::runSteps() {
    // Frame times are rounded, and two sixtieths must not fall short of a step by that.
    constexpr double ROUNDING = 1e-4;
    // At 60 frames a second each frame owes half a step, so one step runs every second frame.
    _stepsOwed += _frameTime * STEPS_PER_SECOND;
    while (_stepsOwed >= 1 - ROUNDING && !_body.diedByFall) {
        fallOneStep();
        // Paid before a landing sets the debt to 0, which ends the loop; paid afterwards it would
        // leave -1.
        _stepsOwed -= 1;

        const bool wasShot = _body.canonFlight;
        const int ground = _findGround();
        rememberHeight();
        // The search for ground has just set off a shot, so the runner is placed there and any
        // steps left wait for the next frame.
        if (_body.canonFlight && !wasShot) {
            _body.sprite.setBottom(ground);
            return;
        }
        // The jump-down flag is spent only on real ground, so the first one met is passed and the
        // next one lands him.
        if (ground >= 0 && !std::exchange(_body.jumpDown, false)) {
            land(ground);
        }
    }
}

void Flight::fallOneStep() {
    double& speed = _body.jumpSpeed;
    // Gliding slows only a fall; on the way up gravity works as usual.
    if (_body.gliding && speed > 0) {
        speed = GLIDE_SPEED;
    } else {
        speed = std::min(speed + (_body.canonFlight ? CANON_GRAVITY : GRAVITY), FALL_SPEED_LIMIT);
    }
    _body.sprite.setY(_body.sprite.y() + speed);
    if (speed <= 0) {
        return;
    }
    if (!std::exchange(_body.falling, true)) {
        _body.announce(RunnerEvents::PLAYER_START_FALLING);
    }
    if (_body.gliding) {
        _body.show(RunnerAnimation::GLIDER);
    } else if (!_body.stumbling) {
        _body.show(RunnerAnimation::FALL);
    }
}

void Flight::land(int ground) {
    SoundManager::inst().playSound("Snd_Land");
    _body.falling = false;
    _body.announce(RunnerEvents::PLAYER_LAND);
    _body.jumping = _body.doubleJump = _body.canonFlight = _body.gliding = false;
    if (!_body.stumbling) {
        _body.show(RunnerAnimation::WALK);
    }
    _body.sprite.setBottom(ground);
    _onGround = true;
    _stepsOwed = 0;
}

void Flight::rememberHeight() {
    _body.lastY = toInt(_body.sprite.y());
}

} // namespace brisvale
