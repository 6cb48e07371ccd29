#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brisvale::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Writes a file and its folders. A reader sees the old content or the new, never a part of it.
void writeFile(const fs::path& file, std::string_view content);

} // namespace brisvale::bake
