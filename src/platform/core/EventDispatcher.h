#pragma once

#include "platform/core/Signal.h"

#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace brisvale {

/// Names a notice and fixes what it carries:
///     static constexpr EventType<> READY{"ready"};
///     static constexpr EventType<const ClubSelectEvent&> SELECT_CLUB{"selectClub"};
/// Two constants with the same name and arguments are the same notice. The name must outlive every dispatcher.
template <typename... Args>
struct EventType {
    std::string_view name;
};

/// Carries named notices that its own class need not know: an event hub, a stage, any node. Each notice behaves like a
/// `Signal`. A class with a few notices of its own is plainer with signals as members.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    template <typename... Args>
    Handle on(EventType<Args...> type, typename Signal<Args...>::Callback callback) {
        Signal<Args...>* signal = find(type);
        if (signal == nullptr) {
            auto made = std::make_shared<Signal<Args...>>();
            signal = made.get();
            _channels.push_back({type.name, &typeid(type), std::move(made)});
        }
        return signal->connect(std::move(callback));
    }

    template <typename... Args>
    void dispatch(EventType<Args...> type, std::type_identity_t<Args>... args) const {
        if (const Signal<Args...>* signal = find(type)) {
            signal->emit(args...);
        }
    }

    /// Like `dispatch`, but asks `proceed` after each listener whether the rest shall hear it.
    template <typename Predicate, typename... Args>
    void dispatchWhile(Predicate proceed, EventType<Args...> type, std::type_identity_t<Args>... args) const {
        if (const Signal<Args...>* signal = find(type)) {
            signal->emitWhile(proceed, args...);
        }
    }

private:
    struct Channel {
        std::string_view name;
        const std::type_info* arguments;
        std::shared_ptr<void> signal;
    };

    template <typename... Args>
    Signal<Args...>* find(EventType<Args...> type) const {
        return static_cast<Signal<Args...>*>(findSignal(type.name, typeid(type)));
    }

    void* findSignal(std::string_view name, const std::type_info& arguments) const;

    std::vector<Channel> _channels;
};

} // namespace brisvale
