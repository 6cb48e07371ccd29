#pragma once

#include <atomic>

namespace brisvale {

/// A member that counts the living objects of one kind, so that a long test can show that nothing piles up.
template <typename Kind>
class Census final {
public:
    Census() { _count.fetch_add(1, std::memory_order_relaxed); }
    Census(const Census& /*other*/) : Census() {}
    Census& operator=(const Census&) = default;
    ~Census() { _count.fetch_sub(1, std::memory_order_relaxed); }

    static int count() { return _count; }

private:
    static inline std::atomic<int> _count = 0;
};

} // namespace brisvale
