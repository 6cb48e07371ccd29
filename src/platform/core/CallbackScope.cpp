#include "platform/core/CallbackScope.h"

#include <vector>

namespace brisvale {
namespace {

thread_local int depth = 0;
thread_local std::vector<std::shared_ptr<const void>> kept;

} // namespace

CallbackScope::CallbackScope() {
    ++depth;
}

CallbackScope::~CallbackScope() {
    // The depth drops last, so that whatever the destructors hand in joins the same queue.
    while (depth == 1 && !kept.empty()) {
        const auto object = std::move(kept.back());
        kept.pop_back();
    }
    --depth;
}

void CallbackScope::keepAlive(std::shared_ptr<const void> object) {
    if (depth > 0 && object) {
        kept.push_back(std::move(object));
    }
}

} // namespace brisvale
