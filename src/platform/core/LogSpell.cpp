/*
 * Counts calls to `goesOn` under a mutex, with a warning for the first and the total when the
 * spell ends: three calls give one warning, then one line with 3.
 */
#include "platform/core/LogSpell.h"

#include "platform/core/Log.h"

namespace brisvale {

LogSpell::LogSpell(std::string began, std::string ended, double quietMs)
    : _began(std::move(began)), _ended(std::move(ended)), _quietMs(quietMs) {}

LogSpell::~LogSpell() {
    ends();
}

void LogSpell::goesOn(double nowMs, std::string_view first) {
    const std::scoped_lock lock(_mutex);
    _lastMs = nowMs;
    if (_count++ == 0) {
        log::warning("{}", fmt::format(fmt::runtime(_began), first));
    }
}

void LogSpell::ends() {
    const std::scoped_lock lock(_mutex);
    endLocked();
}

void LogSpell::endsIfQuiet(double nowMs) {
    const std::scoped_lock lock(_mutex);
    if (nowMs - _lastMs >= _quietMs) {
        endLocked();
    }
}

// Needs `_mutex` held by the caller, since one thread cannot lock it twice. With no spell going on
// it logs nothing, so a second end adds no line.
void LogSpell::endLocked() {
    if (_count > 0) {
        log::info("{}", fmt::format(fmt::runtime(_ended), _count));
        _count = 0;
    }
}

} // namespace brisvale
