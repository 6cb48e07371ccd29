/*
 * Estimates the runner's motion from two successive sights, then picks a gesture by playing
 * imagined futures from that estimate. Watching comes first, because deciding and noting a tap
 * both read the state it leaves. A tap is written back into the estimate at once, so that the next
 * comparison starts from the leap.
 */
#include "players/Autopilot.h"

#include "assets/GameConfig.h"

#include <cmath>
#include <utility>

namespace brisvale::test {
namespace {

/// Thirtieths of a second before trouble at which a poor way out is better than waiting for a good one.
constexpr int HURRY = 8;
constexpr int LAST_MOMENT = 2;
constexpr double GLIDE_SPEED = 5;
/// No flight keeps its height for longer than this.
constexpr double LEVEL_SECONDS = 0.045;

} // namespace

std::optional<Gesture> Autopilot::play(const Sight& sight, double seconds) {
    watch(sight, seconds);
    const std::optional<Gesture> gesture = decide(sight);
    if (gesture == Gesture::Tap) {
        noteTap();
    }
    return gesture;
}

void Autopilot::watch(const Sight& sight, double seconds) {
    const double pace = (GameConfig::START_RUN_SPEED + 0.1 * sight.metres) / 30;
    const std::optional<Rect> landmark = std::exchange(_landmark, std::nullopt);
    _motion.forward = pace;
    for (const PieceView& piece : sight.pieces) {
        if (piece.kind != ElementKind::FLOOR) {
            continue;
        }
        // The floor's shift gives the speed: 10 units in 1/60 s make 10 * 60 / 30 = 20 per
        // thirtieth.
        if (landmark && piece.box.x <= landmark->x && piece.box.x > landmark->x - 300) {
            _motion.forward = (landmark->x - piece.box.x) / seconds / 30;
        }
        _landmark = piece.box;
    }
    _motion.hurtling = _motion.forward > 1.5 * pace;
    // Anything between 0.75 and 1.5 of the expected pace counts as that pace. Slower measurements
    // stay as they are, because decide() reads them as a stumble.
    if (!_motion.hurtling && _motion.forward > 0.75 * pace) {
        _motion.forward = pace;
    }

    const double drop = sight.runner.y - _lastY.value_or(sight.runner.y);
    _lastY = sight.runner.y;
    _levelSeconds = std::abs(drop) > 0.01 ? 0 : _levelSeconds + seconds;
    // Unless he was falling, his height must hold for over 0.045 s, which is three frames at 60 a
    // second, so that rising past a platform is not taken for standing on it.
    _motion.grounded = (_motion.downward > 0 || _levelSeconds > LEVEL_SECONDS) && standsOnSomething(sight);
    if (_motion.grounded) {
        _motion.gliding = false;
        _secondJumpLeft = true;
    } else if (_levelSeconds == 0) {
        // This needs the previous drop, so it must run before the next line overwrites it.
        _motion.gliding = drop == GLIDE_SPEED && _motion.downward == GLIDE_SPEED;
        _motion.downward = drop;
    }
}

std::optional<Gesture> Autopilot::decide(const Sight& sight) const {
    const bool stumbling = _motion.forward < GameConfig::START_RUN_SPEED / 40.0;
    if (stumbling) {
        return sight.boostFull ? std::optional(Gesture::SwipeRight) : std::nullopt;
    }
    const bool boosting = _motion.hurtling && _levelSeconds > LEVEL_SECONDS;
    if (boosting) {
        return std::nullopt;
    }
    const Forecast runningOn = forecast(sight, _motion, {});
    if (runningOn.clear()) {
        return std::nullopt;
    }
    const bool freshJump = _motion.grounded || _motion.gliding;
    if (!freshJump && !_secondJumpLeft) {
        return std::nullopt;
    }
    Forecast jumping = forecast(sight, _motion, {.firstTap = 0});
    if (freshJump && runningOn.step <= HURRY) {
        for (int second = 4; second <= 26 && !jumping.clear(); second += 2) {
            const Forecast twice = forecast(sight, _motion, {0, second});
            jumping = twice.betterThan(jumping) ? twice : jumping;
        }
    }
    if (jumping.clear()) {
        return Gesture::Tap;
    }
    if (runningOn.step > LAST_MOMENT) {
        return std::nullopt;
    }
    if (sight.boostFull) {
        return Gesture::SwipeRight;
    }
    // A stumble beats a death at any step, and of two equal troubles the later is better: death at
    // step 12 beats death at step 2.
    return jumping.betterThan(runningOn) ? std::optional(Gesture::Tap) : std::nullopt;
}

// Needs an earlier watch(), which gives _lastY its value. The speeds must match Ghost::tap(), or
// forecasts and estimate drift apart. From y 1000 a fresh tap puts _lastY at 945.
void Autopilot::noteTap() {
    const bool fresh = _motion.grounded || _motion.gliding;
    _secondJumpLeft = fresh;
    _motion.downward = fresh ? -55 : (_motion.hurtling ? _motion.downward : 0) - 38.5;
    _motion.grounded = _motion.gliding = false;
    // The leap itself moves him, before the next frame does.
    *_lastY += _motion.downward;
}

} // namespace brisvale::test
