/*
 * Keeps the frame time of the last reading and gives its distance from the scheduler's present
 * frame time in seconds.
 */
#include "run/runner/GameTimer.h"

#include "platform/core/Scheduler.h"

namespace brisvale {

void GameTimer::startTimer() {
    resetTimer();
    _started = true;
    _paused = false;
}

void GameTimer::resetTimer() {
    _lastReading = _scheduler.frameTime();
}

double GameTimer::getDeltaTime() {
    if (!_started || _paused) {
        return 0;
    }
    const double ms = _scheduler.frameTime() - _lastReading;
    resetTimer();
    return ms / 1000;
}

void GameTimer::pauseTimer() {
    if (_started && !_paused) {
        _paused = true;
        _msBeforePause = _scheduler.frameTime() - _lastReading;
    }
}

void GameTimer::unpauseTimer() {
    if (_paused) {
        _paused = false;
        // Paused 10 ms after a reading and resumed at 5000, it becomes 4990, so those 10 ms still
        // count.
        _lastReading = _scheduler.frameTime() - _msBeforePause;
    }
}

} // namespace brisvale
