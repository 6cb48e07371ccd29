#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brisvale {

/// The game's one thread of events. The frame loop calls `tick` sixty times a second, which in turn delivers finished
/// input and output, fires the timers that are due, oldest deadline first, and raises the frame event.
class Scheduler final {
public:
    using Callback = std::function<void()>;
    static constexpr int FRAME_RATE = 60;
    static constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

    /// Where `inBackground` does its work. Inline keeps a run on a virtual clock repeatable.
    enum class Background { Inline, Threads };

    struct Timer;

    explicit Scheduler(const Clock& clock, Background background = Background::Inline);
    ~Scheduler();

    /// Milliseconds since the start, read now.
    double now() const { return _clock.now(); }
    /// The same, as read when this frame began: what motion should go by.
    double frameTime() const { return _frameTime; }
    std::int64_t epochMs() const { return _clock.epochMs(); }

    /// A one-shot timer. It never fires within the tick that started it; `after(0, ...)` means the next tick.
    Handle after(double ms, Callback callback);
    /// A repeating timer. One faster than the frame rate fires several times a tick, but never makes up for a stall.
    Handle every(double ms, Callback callback);

    /// The classic frame event, which goes on while the scene graph is stopped.
    Handle onFrame(Callback callback) { return _frame.connect(std::move(callback)); }
    /// For sockets and mixers: called first in every tick, and by `poll`.
    Handle onPoll(Callback callback) { return _poll.connect(std::move(callback)); }

    /// Runs `work` away from the frame loop, then `done` in a later tick; what `work` throws is thrown from that tick.
    /// `work` must own all it touches, since cancelling does not wait for it.
    Handle inBackground(Callback work, Callback done);

    /// Delivers finished input and output without firing timers or frames.
    void poll();
    void tick();

    /// Timers that are set and have not been cancelled.
    int timerCount() const;

private:
    struct Job;

    Handle startTimer(double delay, double interval, Callback callback);
    std::shared_ptr<Timer> nextDueTimer(std::uint64_t startedBefore) const;
    void fireTimers(std::uint64_t startedBefore);
    void finishJobs();

    const Clock& _clock;
    Background _background;
    double _frameTime;
    std::uint64_t _timersStarted = 0;
    std::vector<std::weak_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<Job>> _jobs;
    Signal<> _poll;
    Signal<> _frame;
};

} // namespace brisvale
