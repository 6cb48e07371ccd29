#pragma once

#include <string>

namespace brisvale::test {

/// An empty folder that goes, with all in it, when the object does.
class TemporaryFolder final {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }
    /// Writes a file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string _path;
};

} // namespace brisvale::test
