/*
 * Counts through the balls on a repeating timer: a step shows as many balls as the count says,
 * then moves the count on, back to 0 after the last value.
 */
#include "screens/tables/Loading.h"

#include "platform/Platform.h"
#include "platform/core/Scheduler.h"
#include "screens/MenuStyle.h"

namespace brisvale {
namespace {

constexpr int BALLS = 5;
constexpr double STEP_MS = 500;

} // namespace

Loading::Loading() : _timer(Platform::inst().scheduler.every(STEP_MS, [this] { step(); })) {
    setName("loading");
    menu::addImage(*this, "LoadingBack");
    for (int i = 0; i < BALLS; ++i) {
        _balls.push_back(menu::addImage(*this, "MC_Ball", {38.0 + 76 * i, 26}, 0.536));
    }
    // The count starts at 0, so this hides the balls without waiting for the first tick.
    step();
}

void Loading::step() {
    for (std::size_t i = 0; i < _balls.size(); ++i) {
        _balls[i]->setVisible(i < _state);
    }
    _state = (_state + 1) % _balls.size();
}

} // namespace brisvale
