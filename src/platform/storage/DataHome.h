#pragma once

#include <string>
#include <string_view>

namespace brisvale {

/// The folder where the game and its stand-ins keep what outlasts them, open only to its user: the folder to nobody
/// else, its files to be read and written by nobody else.
class DataHome final {
public:
    /// Makes the folder where it is missing, and closes one that an earlier version left open to others. A folder that
    /// holds other files than these is somebody's own, and is left as it is. An empty path means none.
    explicit DataHome(std::string folder);

    /// The path of the file in the folder; empty where there is none.
    std::string file(std::string_view name) const;

private:
    void closeToOthers() const;

    std::string _folder;
};

} // namespace brisvale
