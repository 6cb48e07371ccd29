#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace brisvale {

/// A failure with a one-line message for a person: it names what was wrong and why. One that nobody catches ends the
/// program with that line and a non-zero exit status.
class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace brisvale
