#pragma once

#include "support/TemporaryFolder.h"

#include <string>

namespace brisvale::test {

/// An installation of the game whose shipped files can be damaged one by one. Its programs are copies, since a
/// program finds its data beside itself. Its data folder is made of links to the build's files, and damaging one puts
/// a file of its own in that place.
class Installation final {
public:
    Installation();

    /// One of "brisvale" and "brisvale-drive".
    std::string program(const std::string& name) const;
    /// As it is now; `path` is within the data folder.
    std::string read(const std::string& path) const;
    void replace(const std::string& path, const std::string& content) const;
    void remove(const std::string& path) const;

private:
    TemporaryFolder _folder;
};

} // namespace brisvale::test
