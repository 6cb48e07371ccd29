#pragma once

#include <atomic>
#include <cstdint>

namespace brisvale {

/// Where time comes from. It may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the clock was made. It never runs backwards.
    virtual double now() const = 0;
    /// Milliseconds since 1970 by the device's calendar, which its user may set back.
    virtual std::int64_t epochMs() const = 0;
};

/// The real time.
class SystemClock final : public Clock {
public:
    SystemClock();
    double now() const override;
    std::int64_t epochMs() const override;

private:
    std::int64_t _startNs;
};

/// A clock that moves only when told to, so that the same input gives the same frames at any speed.
class VirtualClock final : public Clock {
public:
    /// Noon UTC on 15 June 2026.
    static constexpr std::int64_t DEFAULT_EPOCH_MS = 1'781'524'800'000;

    explicit VirtualClock(std::int64_t epochMs = DEFAULT_EPOCH_MS) : _epochAtStart(epochMs) {}

    double now() const override { return static_cast<double>(_ns) / 1e6; }
    std::int64_t epochMs() const override { return _epochAtStart + _ns / 1'000'000; }

    void advance(double ms);
    /// Sets the calendar without letting time pass.
    void setEpochMs(std::int64_t epochMs) { _epochAtStart = epochMs - _ns / 1'000'000; }

private:
    std::atomic<std::int64_t> _epochAtStart;
    std::atomic<std::int64_t> _ns = 0;
};

} // namespace brisvale
