/*
 * Runs each tween as a listener of the clock's steps, which take it through delay, start, updates
 * and completion in that order.
 */
#include "platform/core/AnimationClock.h"

namespace brisvale {
namespace {

/// Frame times are sums of fractions, which fall a hair short of the duration they add up to.
constexpr double TOLERANCE = 1e-9;

class RunningTween final : public Cancellable {
public:
    // Time begins below zero by the delay: with a delay of 0.5 and steps of 0.2 it passes -0.3 and
    // -0.1, and the tween starts at 0.1.
    explicit RunningTween(Tween tween) : _tween(std::move(tween)), _time(-_tween.delay) {}

    void advance(double seconds) {
        _time += seconds;
        if (_time < -TOLERANCE) {
            return;
        }
        if (_tween.onStart) {
            std::exchange(_tween.onStart, {})();
        }
        const bool ended = _time >= _tween.seconds - TOLERANCE;
        if (active && _tween.onUpdate) {
            // A tween of zero length has already ended here, so nothing is divided by zero.
            _tween.onUpdate(ended ? 1 : eased(_tween.ease, _time / _tween.seconds));
        }
        if (active && ended) {
            complete();
        }
    }

    Handle step;

private:
    void complete() {
        active = false;
        step.cancel();
        if (const Tween finished = std::exchange(_tween, {}); finished.onComplete) {
            finished.onComplete();
        }
    }

    Tween _tween;
    double _time;
};

} // namespace

Handle AnimationClock::start(Tween tween) {
    auto running = std::make_shared<RunningTween>(std::move(tween));
    // The tween holds this listener's handle in `step`, so a strong pointer back to the tween
    // would close a cycle.
    running->step = add([watched = std::weak_ptr(running)](double seconds) {
        if (const auto self = watched.lock(); self && self->active) {
            self->advance(seconds);
        }
    });
    return Handle(std::move(running));
}

Handle AnimationClock::after(double seconds, std::function<void()> callback) {
    return start({.seconds = seconds, .onComplete = std::move(callback)});
}

} // namespace brisvale
