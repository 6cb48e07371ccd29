/*
 * Reads and writes whole files as bytes, and turns a stream's failure into an Error that names the
 * file.
 */
#include "bake/Files.h"

#include "bake/Error.h"

#include <fstream>
#include <random>
#include <sstream>

namespace brisvale::bake {

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Some platforms open a folder as a stream without complaint.
    if (!stream || fs::is_directory(file)) {
        throw Error(file, "cannot be read");
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside its target, so the rename stays within one file system. The random
    // part keeps two writers apart.
    const fs::path draft = fmt::format("{}.{:08x}.tmp", file.string(), std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing flushes the last bytes, so a full disk may show only after it.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw Error(file, "cannot be written");
    }
    fs::rename(draft, file);
}

} // namespace brisvale::bake
