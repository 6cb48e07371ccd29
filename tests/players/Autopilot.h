#pragma once

#include "players/Forecast.h"

namespace brisvale::test {

/// Tries to stay alive, and cares for nothing else. It jumps when running on looks bad and a jump looks good, and
/// spends a boost when nothing does. All that it knows of the runner's motion comes from comparing one frame with the
/// last.
class Autopilot final : public Player {
public:
    std::optional<Gesture> play(const Sight& sight, double seconds) override;

private:
    void watch(const Sight& sight, double seconds);
    std::optional<Gesture> decide(const Sight& sight) const;
    void noteTap();

    Motion _motion{.downward = 55};
    bool _secondJumpLeft = true;
    /// For how long his height has not changed.
    double _levelSeconds = 0;
    std::optional<double> _lastY;
    std::optional<Rect> _landmark;
};

} // namespace brisvale::test
