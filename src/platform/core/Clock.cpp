#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>

namespace brisvale {
namespace {

template <typename Unit, typename Source>
std::int64_t read() {
    return std::chrono::duration_cast<Unit>(Source::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : _startNs(read<std::chrono::nanoseconds, std::chrono::steady_clock>()) {}

double SystemClock::now() const {
    return static_cast<double>(read<std::chrono::nanoseconds, std::chrono::steady_clock>() - _startNs) / 1e6;
}

std::int64_t SystemClock::epochMs() const {
    return read<std::chrono::milliseconds, std::chrono::system_clock>();
}

void VirtualClock::advance(double ms) {
    // Rounded up, so that sixty steps of 1000/60 reach a timer set for one second.
    _ns += static_cast<std::int64_t>(std::ceil(ms * 1e6));
}

} // namespace brisvale
