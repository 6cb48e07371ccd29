#pragma once

namespace brisvale {

class Scheduler;

/// Measures the time between readings, by the beginnings of frames.
class GameTimer final {
public:
    explicit GameTimer(const Scheduler& scheduler) : _scheduler(scheduler) {}

    void startTimer();
    bool isStarted() const { return _started; }
    void resetTimer();

    /// Seconds since the last reading; 0 unless it is running.
    double getDeltaTime();

    /// The time between these two does not count.
    void pauseTimer();
    void unpauseTimer();

private:
    const Scheduler& _scheduler;
    bool _started = false;
    bool _paused = false;
    double _lastReading = 0;
    double _msBeforePause = 0;
};

} // namespace brisvale
