#pragma once

#include "platform/core/Signal.h"

#include <memory>

namespace brisvale {

/// Room for one callback: setting it replaces the one before, and cancelling the handle empties it.
template <typename... Args>
class CallbackSlot final {
public:
    Handle set(std::function<void(Args...)> callback) {
        _signal = std::make_shared<Signal<Args...>>();
        return callback ? _signal->connect(std::move(callback)) : Handle();
    }

    void call(Args... args) const {
        if (const auto signal = _signal) {
            signal->emit(args...);
        }
    }

private:
    std::shared_ptr<Signal<Args...>> _signal;
};

} // namespace brisvale
