/*
 * Appends records to the log and holds each new one against two independent thresholds, one for
 * printing and one for the event. A record that passes neither is still kept and can be found by
 * its location.
 */
#include "multiplayer/model/TraceManager.h"

#include "multiplayer/model/Events.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace brisvale::multiplayer {

void TraceManager::addTrace(std::string message, std::string_view location, int level) {
    _traces.push_back(
        {std::move(message), std::string(location), level, static_cast<std::uint32_t>(_scheduler.epochMs())});
    const Trace& trace = _traces.back();
    // A lower number is more urgent: with a threshold of 2, levels 1 and 2 pass and level 3 does
    // not.
    if (_globalTraceLevel >= level) {
        log::debug("{}: {}", trace.location, trace.message);
    }
    if (_localTraceLevel >= level) {
        TraceEvent(TraceEvent::NEW_TRACE, trace).dispatchOn(*this);
    }
}

std::vector<Trace> TraceManager::getTracesByCallLocation(std::string_view location) const {
    std::vector<Trace> found;
    for (const Trace& trace : _traces) {
        if (trace.location == location) {
            found.push_back(trace);
        }
    }
    return found;
}

} // namespace brisvale::multiplayer
