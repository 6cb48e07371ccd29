#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

namespace brisvale::test {

/// Each fuzzer defines this. An exception that leaves it is a finding, like a crash, a leak or a hang.
void fuzz(std::string_view input);

/// A broken promise is a finding too.
inline void require(bool kept, std::string_view promise) {
    if (!kept) {
        fmt::print(stderr, "Broken promise: {}\n", promise);
        std::abort();
    }
}

} // namespace brisvale::test
