#pragma once

#include "platform/core/CallbackScope.h"
#include "platform/core/Census.h"
#include "platform/core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace brisvale {

/// The part of a signal that does not depend on its arguments: the listeners, in the order of their arrival.
class ListenerList final {
public:
    struct Listener : Cancellable {
        [[no_unique_address]] Census<Listener> census;
    };

    Handle add(std::shared_ptr<Listener> listener);
    bool empty() const;

    /// Visits the listeners that are there now and still active when their turn comes, until `visit` answers false.
    template <typename Visit>
    void forEach(Visit visit) const {
        // A listener may destroy the list, so the walk holds the entries itself.
        const std::shared_ptr<Entries> entries = _entries;
        if (!entries) {
            return;
        }
        const Walk walk(*entries);
        for (std::size_t i = 0, count = entries->listeners.size(); i < count; ++i) {
            const std::shared_ptr<Listener> listener = entries->listeners[i].lock();
            if (listener && listener->active) {
                const CallbackScope scope;
                if (!visit(*listener)) {
                    break;
                }
            }
        }
    }

private:
    struct Entries {
        std::vector<std::weak_ptr<Listener>> listeners;
        int walks = 0;

        void dropEnded();
    };

    class Walk final {
    public:
        explicit Walk(Entries& entries) : _entries(entries) { ++_entries.walks; }
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Entries& _entries;
    };

    std::shared_ptr<Entries> _entries;
};

/// A notice with arguments that any number of listeners can hear. While it is raised, a listener may connect or cancel
/// others, raise it again or destroy it; one connected meanwhile hears the next notice. Raising allocates nothing.
template <typename... Args>
class Signal final {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Handle connect(Callback callback) {
        auto slot = std::make_shared<Slot>();
        slot->callback = std::move(callback);
        return _listeners.add(std::move(slot));
    }

    void emit(Args... args) const {
        emitWhile([] { return true; }, args...);
    }

    /// Like `emit`, but asks `proceed` after each listener whether the rest shall hear it.
    template <typename Predicate>
    void emitWhile(Predicate proceed, Args... args) const {
        _listeners.forEach([&](ListenerList::Listener& listener) {
            static_cast<Slot&>(listener).callback(args...);
            return proceed();
        });
    }

    bool empty() const { return _listeners.empty(); }

private:
    struct Slot final : ListenerList::Listener {
        Callback callback;
    };

    ListenerList _listeners;
};

} // namespace brisvale
