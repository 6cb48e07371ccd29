#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <deque>
#include <string>

namespace brisvale {
class Scheduler;
}

namespace brisvale::multiplayer {

/// One record of the trace log.
struct Trace {
    std::string message;
    std::string location;
    int level = 1;
    /// The lowest 32 bits of the epoch time in milliseconds.
    std::uint32_t timestamp = 0;
};

/// The framework's levelled log. It keeps every record, prints some to the debug log and announces some as a
/// `TraceEvent`, for a host's debug view.
class TraceManager final : public EventDispatcher {
public:
    static constexpr int NONE = 0;
    static constexpr int ERROR = 1;
    static constexpr int WARNING = 2;
    static constexpr int INFO = 3;
    static constexpr int DEBUG = 4;

    explicit TraceManager(const Scheduler& scheduler) : _scheduler(scheduler) {}

    void addTrace(std::string message, std::string_view location = "[CONNECTOR]", int level = ERROR);
    const std::deque<Trace>& traces() const { return _traces; }
    std::vector<Trace> getTracesByCallLocation(std::string_view location) const;

    /// The highest level that is printed.
    int globalTraceLevel() const { return _globalTraceLevel; }
    void setGlobalTraceLevel(int level) { _globalTraceLevel = level; }
    /// The highest level that is announced.
    int localTraceLevel() const { return _localTraceLevel; }
    void setLocalTraceLevel(int level) { _localTraceLevel = level; }

private:
    const Scheduler& _scheduler;
    /// A deque, so that a record stays in place while a listener adds more.
    std::deque<Trace> _traces;
    int _globalTraceLevel = ERROR;
    int _localTraceLevel = ERROR;
};

} // namespace brisvale::multiplayer
