#pragma once

#include "platform/core/Current.h"
#include "platform/core/Handle.h"

#include <string_view>

namespace brisvale {

class Progress_Spinner;
class Scheduler;

/// Covers the game with a spinner while a request that the player started is under way.
class DialogManager final : public Current<DialogManager> {
public:
    /// The spinner goes by itself after this long, so that a request without an answer cannot lock the game.
    static constexpr double EMERGENCY_MS = 10'000;

    explicit DialogManager(Scheduler& scheduler) : _scheduler(scheduler) {}

    /// There is nothing to prepare.
    void init() {}
    /// Shows nothing before the first screen host exists. Neither text is shown.
    void showProgress(std::string_view title = {}, std::string_view text = {});
    void dismissProgress();

private:
    Scheduler& _scheduler;
    std::shared_ptr<Progress_Spinner> _spinner;
    Handle _emergencyTimer;
};

} // namespace brisvale
