#include "support/TemporaryFolder.h"

#include "platform/core/Error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace brisvale::test {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "brisvale-test-XXXXXX") {
    if (mkdtemp(_path.data()) == nullptr) {
        throw Error("{}: cannot be created", _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace brisvale::test
