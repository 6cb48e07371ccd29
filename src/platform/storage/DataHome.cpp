#include "platform/storage/DataHome.h"

#include "platform/core/Log.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>

namespace brisvale {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms OTHERS = fs::perms::group_all | fs::perms::others_all;

/// Without the ".damaged-<n>" that a file set aside has.
std::string_view withoutDamagedMark(std::string_view name) {
    const std::size_t mark = name.rfind(".damaged-");
    if (mark == std::string_view::npos) {
        return name;
    }
    const std::string_view number = name.substr(mark + std::string_view(".damaged-").size());
    const bool digits = !number.empty() && std::all_of(number.begin(), number.end(), [](char letter) {
        return std::isdigit(static_cast<unsigned char>(letter)) != 0;
    });
    return digits ? name.substr(0, mark) : name;
}

/// Databases with their logs, the key of the encrypted items, the file that a key is written to first, and what was
/// set aside of them.
bool madeByTheGame(std::string_view name) {
    name = withoutDamagedMark(name);
    constexpr std::string_view KEY = "items.key";
    constexpr std::size_t HALF_MADE_KEY_SIZE = KEY.size() + std::string_view(".XXXXXX").size();
    constexpr std::array<std::string_view, 4> DATABASE_ENDS{".db", ".db-wal", ".db-shm", ".db-journal"};
    return name == KEY || (name.starts_with(KEY) && name.size() == HALF_MADE_KEY_SIZE && name[KEY.size()] == '.') ||
           std::any_of(DATABASE_ENDS.begin(), DATABASE_ENDS.end(),
                       [&](std::string_view end) { return name.size() > end.size() && name.ends_with(end); });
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
    std::error_code listing;
    bool onlyTheGames = true;
    for (fs::directory_iterator entry(_folder, listing), end; !listing && entry != end; entry.increment(listing)) {
        std::error_code ignored;
        // A link could lead to any file, of anybody.
        if (entry->is_symlink(ignored) || !entry->is_regular_file(ignored) ||
            !madeByTheGame(entry->path().filename().string())) {
            onlyTheGames = false;
        } else if ((entry->status(ignored).permissions() & OTHERS) != fs::perms::none) {
            fs::permissions(entry->path(), OTHERS, fs::perm_options::remove, ignored);
        }
    }
    std::error_code ignored;
    const bool open = (fs::status(_folder, ignored).permissions() & OTHERS) != fs::perms::none;
    if (listing || !open) {
        return;
    }
    if (onlyTheGames) {
        fs::permissions(_folder, OTHERS, fs::perm_options::remove, ignored);
    } else {
        log::warning("{} holds other files than the game's, so it is left open to other users as it is", _folder);
    }
}

} // namespace brisvale
