#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace brisvale {

/// The state behind a `Handle`. The handle owns it, and the service that will call back only watches it.
struct Cancellable {
    /// False once cancelled or finished.
    bool active = true;
};

/// Ownership of a listener, timer, tween or request. Destroying or overwriting the handle cancels it, so a callback may
/// capture `this` whenever its handle is a member of that object. Cancelling from inside the callback is safe.
class [[nodiscard]] Handle final {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Cancellable> state) : _state(std::move(state)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    void cancel() noexcept;
    bool active() const { return _state && _state->active; }

private:
    std::shared_ptr<Cancellable> _state;
};

/// Any number of handles that end together. Finished ones are dropped as new ones come, so it does not grow.
class Handles final {
public:
    Handles& operator+=(Handle handle);
    void cancel() noexcept;

private:
    std::vector<Handle> _handles;
};

} // namespace brisvale
