#pragma once

#include "platform/display/TextField.h"

#include <cstdint>

namespace brisvale {

/// Pours values into a total, one after the other: each text counts down to 0, ticking, while the total counts up.
/// It starts when it is made and stops where it is when it is destroyed.
class CountUp final {
public:
    struct Phase {
        std::shared_ptr<TextField> text;
        /// A phase with 0 takes no time.
        std::int32_t value = 0;
        double seconds = 0;
        double delay = 0;
    };

    /// With nothing to count, `done` is called at once.
    CountUp(std::vector<Phase> phases, std::shared_ptr<TextField> total, std::function<void()> done);

private:
    void startPhase(std::size_t index, double counted);
    void show(const Phase& phase, double counted, double progress);

    std::vector<Phase> _phases;
    std::shared_ptr<TextField> _total;
    std::function<void()> _done;
    Handle _tween;
};

} // namespace brisvale
