#include "players/Forecast.h"

#include "assets/GameConfig.h"

#include <algorithm>
#include <utility>

namespace brisvale::test {
namespace {

using enum ElementKind;
using Trouble = Forecast::Trouble;

/// How far ahead a running player looks, and how much room he wants after a landing to jump again.
constexpr int LOOK_AHEAD = 24;
constexpr int RUN_OUT = 4;
constexpr int LONGEST_FLIGHT = 70;
/// His respect for edges.
constexpr double MARGIN = 20;
/// He lets himself sink this far into the top of a block.
constexpr double FOOTING = 8;

bool holds(ElementKind kind) {
    return kind == FLOOR || kind == PLATFORM || kind == BLOCK;
}

bool abreast(const Rect& runner, const Rect& piece, double margin) {
    return runner.right() + margin >= piece.x && runner.x - margin <= piece.right();
}

/// The part of a picture that a player takes to be dangerous, `steps` from now.
Rect dangerOf(const PieceView& piece, double steps, double pace) {
    const Rect& box = piece.box;
    if (piece.kind == HOLE) {
        return {box.x + box.width / 3, GameConfig::FLOORLEVEL - FOOTING, box.width / 3, 200};
    }
    if (piece.kind == ENEMY) {
        // It walks towards him at somewhere between a fifth and two fifths of his pace, and there is sky in its frame.
        const double near = 0.4 * pace * steps;
        const double far = 0.2 * pace * steps;
        return {box.x - near + 100, box.y + 170, box.width - 100 + near - far, box.height - 170};
    }
    return {box.x + 20, box.y + FOOTING, box.width - 20, box.height - FOOTING};
}

/// The runner of the player's imagination.
class Ghost final {
public:
    Ghost(const Sight& sight, const Motion& motion) : _sight(sight), _motion(motion), _box(sight.runner) {}

    bool grounded() const { return _motion.grounded; }

    void tap() {
        const bool fresh = _motion.grounded || _motion.gliding;
        _motion.downward = fresh ? -55 : (_motion.hurtling ? _motion.downward : 0) - 38.5;
        _motion.grounded = _motion.gliding = false;
        _box.y += _motion.downward;
    }

    /// None while the outcome is open.
    std::optional<Trouble> advance(int step) {
        const double feetBefore = _box.bottom();
        _box.x += _motion.forward;
        if (!_motion.grounded && !_motion.gliding) {
            _motion.downward = std::min(_motion.downward + (_motion.hurtling ? 3.2 : 4), 60.0);
        }
        _box.y += _motion.grounded ? FOOTING : _motion.downward;
        settle(feetBefore);
        return _box.bottom() > GameConfig::FLOORLEVEL + 60 ? Trouble::Death : meetElements(step);
    }

private:
    double pace() const { return (GameConfig::START_RUN_SPEED + 0.1 * _sight.metres) / 30; }

    void settle(double feetBefore) {
        const bool wasGrounded = std::exchange(_motion.grounded, false);
        for (const PieceView& piece : _sight.pieces) {
            if (holds(piece.kind) && feetBefore <= piece.box.y + FOOTING && _box.bottom() >= piece.box.y &&
                (wasGrounded || _motion.downward > 0) &&
                abreast(_box, piece.box, piece.kind == BLOCK ? -40 : -MARGIN)) {
                _box.y = piece.box.y - _box.height;
                _motion = {.forward = pace(), .downward = _motion.downward};
                return;
            }
        }
    }

    std::optional<Trouble> meetElements(int step) {
        for (const PieceView& piece : _sight.pieces) {
            if (piece.kind == FLOOR || piece.kind == PLATFORM) {
                continue;
            }
            const Rect danger = dangerOf(piece, step, pace());
            if (!abreast(_box, danger, MARGIN) || _box.bottom() < danger.y || _box.y > danger.bottom()) {
                continue;
            }
            if (piece.kind == TRAMPOLIN || piece.kind == CANON || piece.kind == GLIDER) {
                return Trouble::None; // He will see where that takes him.
            }
            if (!_motion.hurtling && (piece.kind == BLOCK || piece.kind == ENEMY || piece.kind == HOLE)) {
                return Trouble::Death;
            }
            if (!_motion.hurtling && piece.kind == STOLPER) {
                return Trouble::Stumble;
            }
        }
        return std::nullopt;
    }

    const Sight& _sight;
    Motion _motion;
    Rect _box;
};

} // namespace

Forecast forecast(const Sight& sight, const Motion& motion, const Plan& plan) {
    Ghost ghost(sight, motion);
    int end = motion.grounded && plan.firstTap == Plan::NEVER ? LOOK_AHEAD : LONGEST_FLIGHT;
    for (int step = 0; step < end; ++step) {
        if (step == plan.firstTap || step == plan.secondTap) {
            ghost.tap();
        }
        const bool airborne = !ghost.grounded();
        if (const std::optional<Trouble> outcome = ghost.advance(step + 1)) {
            return {*outcome, step};
        }
        if (airborne && ghost.grounded()) {
            end = std::min(end, step + 1 + RUN_OUT);
        }
    }
    return {};
}

bool standsOnSomething(const Sight& sight) {
    return std::ranges::any_of(sight.pieces, [&](const PieceView& piece) {
        const double depth = sight.runner.bottom() - piece.box.y;
        return holds(piece.kind) && depth >= 0 && depth <= (piece.kind == BLOCK ? FOOTING : 0) &&
               abreast(sight.runner, piece.box, 0);
    });
}

} // namespace brisvale::test
