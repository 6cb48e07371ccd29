#include "platform/storage/DataHome.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace brisvale {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OTHERS = S_IRWXG | S_IRWXO;
constexpr mode_t OTHERS_WRITE = S_IWGRP | S_IWOTH;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; });
}

bool allLettersOrDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

/// Without the ".damaged-<n>" that a file set aside has.
std::string_view withoutDamagedMark(std::string_view name) {
    constexpr std::string_view MARK = ".damaged-";
    const std::size_t mark = name.rfind(MARK);
    if (mark == std::string_view::npos) {
        return name;
    }
    const std::string_view number = name.substr(mark + MARK.size());
    return !number.empty() && allDigits(number) ? name.substr(0, mark) : name;
}

/// The databases with their logs, the key of the encrypted items and the file that a key is written to first, and
/// what was set aside of them. No other name, so that a file of the user's own is never taken for one of them.
bool madeByTheGame(std::string_view name) {
    name = withoutDamagedMark(name);
    constexpr std::size_t RANDOM_LETTERS = 6;
    if (name == DataHome::KEY) {
        return true;
    }
    if (name.starts_with(DataHome::KEY) && name.substr(DataHome::KEY.size()).starts_with(DataHome::UNFINISHED)) {
        const std::string_view letters = name.substr(DataHome::KEY.size() + DataHome::UNFINISHED.size());
        return letters.size() == RANDOM_LETTERS && allLettersOrDigits(letters);
    }
    return std::any_of(DataHome::DATABASES.begin(), DataHome::DATABASES.end(), [&](std::string_view database) {
        const std::string_view end = name.starts_with(database) ? name.substr(database.size()) : "?";
        return end.empty() || end == "-wal" || end == "-shm" || end == "-journal";
    });
}

/// An open file or folder, closed when it goes.
class Descriptor final {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Whether that entry of the folder is a file of this user's, taken from others where they may use it. Opened, not
/// followed, so that a link put there, or put there in its place meanwhile, never has another file changed.
bool closeFile(int folder, const std::string& name, std::optional<std::string>& failure) {
    int opened = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (opened < 0 && errno == EACCES) {
        // Enough to know what it is, and one that its user may not read is seldom open to others.
        opened = openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    }
    const Descriptor file(opened);
    struct stat status {};
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
        return false;
    }
    if ((status.st_mode & OTHERS) != 0 && fchmod(file.get(), status.st_mode & ~OTHERS & 07777) != 0) {
        failure = fmt::format("{}: {}", name, std::strerror(errno));
    }
    return true;
}

} // namespace

DataHome::DataHome(std::string folder) : _folder(std::move(folder)) {
    if (_folder.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(fs::path(_folder).parent_path(), error);
    if (mkdir(_folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        // Every file in it then says for itself that it cannot be saved.
        return;
    }
    closeToOthers();
}

std::string DataHome::file(std::string_view name) const {
    return _folder.empty() ? "" : fmt::format("{}/{}", _folder, name);
}

void DataHome::closeToOthers() const {
    // The folder itself may be a link that its user made.
    const Descriptor folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (folder.get() < 0 || fstat(folder.get(), &status) != 0) {
        return;
    }
    std::error_code listing;
    bool onlyTheGames = true;
    std::optional<std::string> failure;
    for (fs::directory_iterator entry(_folder, listing), end; !listing && entry != end; entry.increment(listing)) {
        const std::string name = entry->path().filename().string();
        onlyTheGames = madeByTheGame(name) && closeFile(folder.get(), name, failure) && onlyTheGames;
    }
    const bool open = (status.st_mode & OTHERS) != 0;
    if (status.st_uid != geteuid()) {
        log::warning("{} belongs to another user, so it cannot be kept from other users", _folder);
    } else if (open && onlyTheGames && !listing) {
        if (fchmod(folder.get(), status.st_mode & ~OTHERS & 07777) != 0) {
            failure = fmt::format("{}: {}", _folder, std::strerror(errno));
        }
    } else if ((status.st_mode & OTHERS_WRITE) != 0) {
        log::warning("{} holds other files than the game's, and other users may write in it, so it cannot be kept "
                     "from them",
                     _folder);
    } else if (open && !listing) {
        log::warning("{} holds other files than the game's, so it is left open to other users as it is", _folder);
    }
    if (failure) {
        log::warning("{} cannot be closed to other users: {}", _folder, *failure);
    }
}

} // namespace brisvale
