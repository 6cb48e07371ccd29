#pragma once

#include <cstddef>
#include <functional>

namespace brisvale::bake {

/// Calls the job with each index below the count, on all processors. If jobs throw, it throws the first one's error.
void parallelFor(size_t count, const std::function<void(size_t)>& job);

} // namespace brisvale::bake
