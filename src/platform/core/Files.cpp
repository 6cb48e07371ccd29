/*
 * Serves data files from one folder, where a substitute held in memory goes before the file on
 * disk. The methods first bring a path to one form, so that reads, existence checks and
 * substitutes meet under the same key, and `load` does its read in a scheduler callback. The free
 * functions take plain paths instead: they read a file or its start, and write one by filling a
 * draft beside it that is then renamed into place.
 */
#include "platform/core/Files.h"

#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Xml.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace brisvale {
namespace {

namespace fs = std::filesystem;

// Cuts off a query and then the folder's name, so "data/a.xml?v=2" and "a.xml" are the same file.
std::string_view relativePath(std::string_view path) {
    constexpr std::string_view FOLDER = "data/";
    path = path.substr(0, path.find('?'));
    return path.starts_with(FOLDER) ? path.substr(FOLDER.size()) : path;
}

// Looks only at the path's steps, not at the disk, so even "a/../b" is refused. An absolute path
// must fail too, since appending it with `/` would replace the folder.
bool staysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

} // namespace

Files::Files(Scheduler& scheduler, std::string folder) : _scheduler(scheduler), _folder(std::move(folder)) {}

std::string Files::shippedFolder() {
    // Goes up from the program's own folder: for "/usr/bin/game" the choice is
    // "/usr/share/brisvale" if settings.xml is there, and otherwise "/usr/data".
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share" / "brisvale";
    return fs::exists(installed / "settings.xml") ? installed : prefix / "data";
}

std::string Files::read(std::string_view path) const {
    return readStart(path, std::string::npos);
}

std::string Files::readStart(std::string_view path, std::size_t bytes) const {
    const std::string_view relative = relativePath(path);
    if (const auto entry = _substitutes.find(relative); entry != _substitutes.end()) {
        // An entry without content makes the file count as missing, even where the folder has it.
        if (const std::optional<std::string>& content = entry->second) {
            return content->substr(0, bytes);
        }
        throw Error("{}: No such file or directory", relative);
    }
    if (!staysInside(relative)) {
        throw Error("{}: the path leads out of the data folder", relative);
    }
    return readFileStart(fs::path(_folder) / relative, bytes);
}

XmlDocument Files::readXml(std::string_view path) const {
    return XmlDocument::parse(read(path), relativePath(path));
}

bool Files::exists(std::string_view path) const {
    const std::string_view relative = relativePath(path);
    if (const auto entry = _substitutes.find(relative); entry != _substitutes.end()) {
        return entry->second.has_value();
    }
    std::error_code ignored;
    return staysInside(relative) && fs::is_regular_file(fs::path(_folder) / relative, ignored);
}

Handle Files::load(std::string_view path, Loaded loaded, Failed failed) const {
    // The path is copied because the caller's view may be gone when the callback runs. `this` is a
    // bare pointer, so the object must still exist then.
    return _scheduler.after(0,
                            [this, path = std::string(path), loaded = std::move(loaded), failed = std::move(failed)] {
                                std::string content;
                                try {
                                    content = read(path);
                                } catch (const Error& error) {
                                    if (!failed) {
                                        throw;
                                    }
                                    failed(error);
                                    return;
                                }
                                // Called outside the `try`, so an error thrown by `loaded` itself
                                // is not reported as a failed read.
                                loaded(content);
                            });
}

void Files::substitute(std::string_view path, std::optional<std::string> content) {
    _substitutes.insert_or_assign(std::string(relativePath(path)), std::move(content));
}

namespace {

/// A new file beside `path` that no other writer has, with the mode that a new file gets. Sets `draft` to its name.
int openDraft(const std::string& path, std::string& draft) {
    constexpr int TRIES = 100;
    int file = -1;
    for (int number = 1; file < 0 && number <= TRIES; ++number) {
        draft = fmt::format("{}.unfinished-{}-{}", path, getpid(), number);
        file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // `O_EXCL` fails with EEXIST when the name is taken, and the next number is tried. Any
        // other error ends the search, with `errno` left for the caller's message.
        if (file < 0 && errno != EEXIST) {
            break;
        }
    }
    return file;
}

/// Why not all of it could be written, or nothing.
std::string writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) {
            return std::strerror(errno);
        }
        if (written == 0) {
            return "nothing more could be written";
        }
        // After an interrupted write `written` is -1; raised to 0 it removes nothing, and the same
        // bytes are tried again.
        content.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    // The bytes are flushed before the caller renames the draft, so that a crash does not leave
    // the final name on contents that never reached the disk.
    return fsync(file) == 0 ? "" : std::strerror(errno);
}

} // namespace

void writeFile(const std::string& path, std::string_view content) {
    std::string draft;
    const int file = openDraft(path, draft);
    if (file < 0) {
        throw Error("{}: cannot be written: {}", path, std::strerror(errno));
    }
    std::string failure = writeAll(file, content);
    // `close` stands first so that it runs after a failed write too; the earlier reason is then
    // kept.
    if (close(file) != 0 && failure.empty()) {
        failure = std::strerror(errno);
    }
    // Renaming replaces the old file in one step, so a reader finds either the old content or all
    // of the new. A failure before it leaves the old file untouched.
    if (failure.empty() && rename(draft.c_str(), path.c_str()) != 0) {
        failure = std::strerror(errno);
    }
    if (!failure.empty()) {
        unlink(draft.c_str());
        throw Error("{}: cannot be written: {}", path, failure);
    }
}

std::string readFile(const std::string& path) {
    return readFileStart(path, std::string::npos);
}

std::string readFileStart(const std::string& path, std::size_t bytes) {
    std::error_code error;
    // The smaller value counts: 500 bytes on disk give 64 with a limit of 64, and all 500 with
    // `npos`.
    const std::uintmax_t size = std::min<std::uintmax_t>(fs::file_size(path, error), bytes);
    if (error) {
        throw Error("{}: {}", path, error.message());
    }
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        throw Error("{}: {}", path, std::generic_category().message(errno));
    }
    return content;
}

} // namespace brisvale
