/*
 * Builds a private copy of the installed layout in a temporary folder, with copied programs in
 * "bin" and a "data" folder of links beside it, so that a test can swap or delete a single data
 * file while the build's own stays whole.
 */
#include "e2e/Installation.h"

#include "platform/core/Files.h"

#include <filesystem>

namespace brisvale::test {

namespace fs = std::filesystem;

Installation::Installation() {
    fs::create_directory(_folder / "bin");
    for (const fs::path program : {GAME_PROGRAM, DRIVE_PROGRAM}) {
        fs::copy_file(program, _folder / ("bin/" + program.filename().string()));
    }
    const fs::path shipped = fs::path(BUILD_FOLDER) / "data";
    const fs::path data = _folder / "data";
    fs::create_directory(data);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        // With "fonts/a.ttf" under the shipped folder, this gives "data/fonts/a.ttf" here. A
        // folder is visited before its contents, so the parent exists already.
        const fs::path place = data / entry.path().lexically_relative(shipped);
        if (entry.is_directory()) {
            fs::create_directory(place);
        } else {
            fs::create_symlink(entry.path(), place);
        }
    }
}

std::string Installation::program(const std::string& name) const {
    return _folder / ("bin/" + name);
}

std::string Installation::read(const std::string& path) const {
    return readFile(_folder / ("data/" + path));
}

void Installation::replace(const std::string& path, const std::string& content) const {
    // The link goes first, lest the build's own file be written.
    remove(path);
    _folder.write("data/" + path, content);
}

void Installation::remove(const std::string& path) const {
    // Deletes the link and not the file that it points to. A path that does not exist is no error,
    // so `replace` can also add a new file.
    fs::remove(_folder / ("data/" + path));
}

} // namespace brisvale::test
