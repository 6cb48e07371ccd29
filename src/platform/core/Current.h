#pragma once

#include "platform/core/Error.h"

#include <typeinfo>

namespace brisvale {

/// Gives a class its `inst()`: a view of the newest living object of that class. It owns nothing. When the object goes,
/// the one before it is current again, or none, so a destroyed game leaves nothing behind for the next.
template <typename Derived>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    /// Throws when there is none.
    static Derived& inst() {
        if (_newest == nullptr) {
            throw Error("no {} exists", typeid(Derived).name());
        }
        return *instOrNull();
    }

    static Derived* instOrNull() { return static_cast<Derived*>(_newest); }

protected:
    Current() : _older(_newest) { _newest = this; }

    ~Current() {
        Current** link = &_newest;
        while (*link != this) {
            link = &(*link)->_older;
        }
        *link = _older;
    }

private:
    static inline Current* _newest = nullptr;
    Current* _older;
};

} // namespace brisvale
