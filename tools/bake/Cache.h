#pragma once

#include "bake/Files.h"

#include <atomic>
#include <functional>

namespace brisvale::bake {

/// A short text that stands for any bytes.
std::string digest(std::string_view bytes);

/// Keeps the results of slow steps in a folder, each under the digest of all that went into it. An entry appears
/// whole and never changes, so any number of threads and bakes may share the folder.
class Cache final {
public:
    /// Entries made with another `version` of the tool are not used.
    Cache(fs::path folder, std::string version) : _folder(std::move(folder)), _version(std::move(version)) {}

    std::string fetch(std::string_view inputs, const std::function<std::string()>& make);
    /// How many results had to be made.
    int misses() const { return _misses; }
    /// Removes the entries that no bake has used for a week.
    void prune() const;

private:
    fs::path _folder;
    std::string _version;
    std::atomic<int> _misses = 0;
};

} // namespace brisvale::bake
