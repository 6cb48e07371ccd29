/*
 * Keeps listeners by weak pointer, so one lives only while something else, such as its Handle,
 * owns it.
 */
#include "platform/core/Signal.h"

#include <algorithm>

namespace brisvale {

Handle ListenerList::add(std::shared_ptr<Listener> listener) {
    if (!_entries) {
        _entries = std::make_shared<Entries>();
    }
    _entries->dropEnded();
    _entries->listeners.emplace_back(listener);
    return Handle(std::move(listener));
}

bool ListenerList::empty() const {
    return !_entries || std::ranges::none_of(_entries->listeners, [](const std::weak_ptr<Listener>& entry) {
        const auto listener = entry.lock();
        return listener && listener->active;
    });
}

void ListenerList::Entries::dropEnded() {
    // Walks go by index up to a count taken at their start, so erasing under one would shift its
    // entries; the outermost walk sweeps as it ends.
    if (walks == 0) {
        std::erase_if(listeners, [](const std::weak_ptr<Listener>& entry) { return entry.expired(); });
    }
}

ListenerList::Walk::~Walk() {
    --_entries.walks;
    _entries.dropEnded();
}

} // namespace brisvale
