#pragma once

#include <cstddef>

namespace brisvale::test {

/// How often this thread has asked the heap for memory through `new`.
std::size_t allocationCount();

} // namespace brisvale::test
