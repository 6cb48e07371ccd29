#pragma once

#include "platform/core/EventDispatcher.h"

namespace brisvale::multiplayer {

/// What every event of the framework has: its type, which is one of its class's constants, and two flags for the host.
template <typename Derived>
class Event {
public:
    using Type = EventType<const Derived&>;

    explicit Event(Type type, bool bubbles = false, bool cancelable = false)
        : _type(type), _bubbles(bubbles), _cancelable(cancelable) {}

    std::string_view type() const { return _type.name; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    Derived clone() const { return static_cast<const Derived&>(*this); }

    void dispatchOn(const EventDispatcher& target) const { target.dispatch(_type, static_cast<const Derived&>(*this)); }

private:
    Type _type;
    bool _bubbles;
    bool _cancelable;
};

} // namespace brisvale::multiplayer
