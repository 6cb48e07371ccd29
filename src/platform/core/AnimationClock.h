#pragma once

#include "platform/core/Easing.h"
#include "platform/core/Signal.h"

namespace brisvale {

/// A stretch of animation time with what happens along it. Every callback is optional, so a bare one is a wait.
struct Tween {
    double seconds = 0;
    double delay = 0;
    Ease ease = Ease::Linear;
    /// When the delay is over: the moment to read the values to start from.
    std::function<void()> onStart;
    /// With the eased progress; the last call has exactly 1.
    std::function<void(double)> onUpdate;
    std::function<void()> onComplete;
};

/// The time that clips and tweens run on. It moves only when its stage advances it, so it stands still with the stage.
class AnimationClock final {
public:
    /// Calls `step` with the seconds passed, from the next advance on.
    Handle add(std::function<void(double)> step) { return _steps.connect(std::move(step)); }
    /// The handle is active until the tween has completed.
    Handle start(Tween tween);
    Handle after(double seconds, std::function<void()> callback);

    void advance(double seconds) { _steps.emit(seconds); }

private:
    Signal<double> _steps;
};

} // namespace brisvale
