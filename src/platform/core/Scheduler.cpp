/*
 * Runs the poll signal, finished jobs, due timers and the frame signal from one `tick`, in that
 * order. The caller's `Handle` owns the timer or completion and the scheduler keeps only weak
 * pointers, so dropping a handle ends the callback without a search of the lists. Jobs belong to
 * the scheduler, since their work may still be running after a cancel.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <future>

namespace brisvale {
namespace {

/// How far a repeating timer may fall behind before it gives up the ticks it missed.
constexpr double MAX_LAG_MS = 100;
constexpr double MIN_INTERVAL_MS = 1;

struct Completion final : Cancellable {
    Scheduler::Callback callback;
};

} // namespace

struct Scheduler::Timer final : Cancellable {
    double due = 0;
    /// Zero for a one-shot timer.
    double interval = 0;
    std::uint64_t number = 0;
    Callback callback;
};

struct Scheduler::Job {
    std::future<void> work;
    std::weak_ptr<Completion> completion;
};

Scheduler::Scheduler(const Clock& clock, Background background)
    : _clock(clock), _background(background), _frameTime(clock.now()) {}

Scheduler::~Scheduler() = default;

Handle Scheduler::after(double ms, Callback callback) {
    return startTimer(ms, 0, std::move(callback));
}

Handle Scheduler::every(double ms, Callback callback) {
    // An interval of zero would mark the timer as one-shot, and a tiny one would fire a great many
    // times a tick.
    const double interval = ms > MIN_INTERVAL_MS ? ms : MIN_INTERVAL_MS;
    return startTimer(interval, interval, std::move(callback));
}

Handle Scheduler::startTimer(double delay, double interval, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->due = now() + (delay > 0 ? delay : 0);
    timer->interval = interval;
    timer->number = _timersStarted++;
    timer->callback = std::move(callback);
    _timers.emplace_back(timer);
    return Handle(std::move(timer));
}

Handle Scheduler::inBackground(Callback work, Callback done) {
    auto completion = std::make_shared<Completion>();
    completion->callback = std::move(done);
    // Deferred work runs only when `finishJobs` asks for its result, so a job cancelled before
    // then never runs.
    const auto launch = _background == Background::Threads ? std::launch::async : std::launch::deferred;
    _jobs.push_back(std::make_unique<Job>(std::async(launch, std::move(work)), completion));
    return Handle(std::move(completion));
}

void Scheduler::poll() {
    _poll.emit();
}

void Scheduler::tick() {
    _frameTime = now();
    // Taken before any callback of this tick runs, so that timers they start have numbers too high
    // to fire in it.
    const std::uint64_t startedBefore = _timersStarted;
    poll();
    finishJobs();
    fireTimers(startedBefore);
    _frame.emit();
}

int Scheduler::timerCount() const {
    return static_cast<int>(std::ranges::count_if(_timers, [](const std::weak_ptr<Timer>& entry) {
        const auto timer = entry.lock();
        return timer && timer->active;
    }));
}

std::shared_ptr<Scheduler::Timer> Scheduler::nextDueTimer(std::uint64_t startedBefore) const {
    // A game has a handful of timers, so a scan beats keeping a heap in order.
    std::shared_ptr<Timer> next;
    for (const std::weak_ptr<Timer>& entry : _timers) {
        auto timer = entry.lock();
        const bool due = timer && timer->active && timer->number < startedBefore && timer->due <= _frameTime;
        if (due && (!next || timer->due < next->due)) {
            next = std::move(timer);
        }
    }
    return next;
}

void Scheduler::fireTimers(std::uint64_t startedBefore) {
    while (const auto timer = nextDueTimer(startedBefore)) {
        const CallbackScope scope;
        if (timer->interval == 0) {
            // Ended and emptied before the call: the handle is already inactive inside the
            // callback, and what it captured is released as soon as it returns.
            timer->active = false;
            std::exchange(timer->callback, {})();
        } else {
            // With an interval of 5 and a frame at 1000, a timer due at 985 fires four times, for
            // 985, 990, 995 and 1000. One due at 800 is over the limit, so it fires once and is
            // next due at 1005.
            const bool stalled = _frameTime - timer->due > MAX_LAG_MS;
            timer->due = (stalled ? _frameTime : timer->due) + timer->interval;
            timer->callback();
        }
    }
    std::erase_if(_timers, [](const std::weak_ptr<Timer>& entry) {
        const auto timer = entry.lock();
        return !timer || !timer->active;
    });
}

void Scheduler::finishJobs() {
    // The count is fixed at the start, so jobs that these callbacks add wait for a later tick.
    for (std::size_t i = 0, count = _jobs.size(); i < count;) {
        if (_jobs[i]->work.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            ++i;
            continue;
        }
        // Taken off the list before the callback, which may add to `_jobs` and move its elements.
        const std::unique_ptr<Job> job = std::move(_jobs[i]);
        _jobs.erase(_jobs.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        if (const auto completion = job->completion.lock(); completion && completion->active) {
            const CallbackScope scope;
            completion->active = false;
            // Rethrows what the work threw, in which case the callback is not called.
            job->work.get();
            completion->callback();
        }
    }
}

} // namespace brisvale
