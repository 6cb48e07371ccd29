#include "platform/core/Handle.h"

namespace brisvale {

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        cancel();
        _state = std::move(other._state);
    }
    return *this;
}

Handle::~Handle() {
    cancel();
}

void Handle::cancel() noexcept {
    if (const auto state = std::move(_state)) {
        state->active = false;
    }
}

Handles& Handles::operator+=(Handle handle) {
    std::erase_if(_handles, [](const Handle& held) { return !held.active(); });
    _handles.push_back(std::move(handle));
    return *this;
}

void Handles::cancel() noexcept {
    // Moved out first: what a callback captured may add to this set as it is destroyed.
    const std::vector<Handle> ended = std::exchange(_handles, {});
}

} // namespace brisvale
