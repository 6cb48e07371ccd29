#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brisvale {

/// The folder where the game and its stand-ins keep what outlasts them, open only to its user: the folder to nobody
/// else, its files to be read and written by nobody else.
class DataHome final {
public:
    /// The databases of the game and of its stand-ins, each with its logs beside it.
    static constexpr std::array<std::string_view, 3> DATABASES{"stores.db", "standin-ranking.db", "standin-partner.db"};
    /// The key of the encrypted items.
    static constexpr std::string_view KEY = "items.key";
    /// A key is written first to the key's name with this and six letters or digits after it.
    static constexpr std::string_view UNFINISHED = ".unfinished-";

    /// None: everything stays in memory.
    DataHome() = default;
    /// Makes the folder where it is missing, and closes one that an earlier version left open to others. A folder that
    /// holds other files than the game's is somebody's own, and is left as it is. Where the folder cannot be kept from
    /// others, one line says so. An empty path means none.
    explicit DataHome(std::string folder);

    const std::string& folder() const { return _folder; }
    /// The path of the file in the folder; empty where there is none.
    std::string file(std::string_view name) const;

private:
    void closeToOthers() const;

    std::string _folder;
};

} // namespace brisvale
