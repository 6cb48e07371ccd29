#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

namespace brisvale::bake {

/// What stops a bake: the file at fault, and the reason.
class Error final : public std::runtime_error {
public:
    template <typename... Arguments>
    Error(const std::filesystem::path& file, fmt::format_string<Arguments...> reason, Arguments&&... arguments)
        : std::runtime_error(file.string() + ": " + fmt::format(reason, std::forward<Arguments>(arguments)...)) {}
};

} // namespace brisvale::bake
