#pragma once

#include <memory>

namespace brisvale {

/// Marks the stretch in which a listener, timer or tween runs. A click handler often removes the very screen that it
/// belongs to; what is given to `keepAlive` meanwhile is released only when the outermost callback has returned.
class CallbackScope final {
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    /// Outside any callback, the object is released at once.
    static void keepAlive(std::shared_ptr<const void> object);
};

} // namespace brisvale
