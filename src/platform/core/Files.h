#pragma once

#include "platform/core/Handle.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brisvale {

class Error;
class Scheduler;
class XmlDocument;

/// The files shipped with the game, by paths relative to the data folder. A leading "data/" means that folder, a query
/// ("?noCache=...") is ignored, and no path leads out of it.
class Files final {
public:
    using Loaded = std::function<void(const std::string& content)>;
    using Failed = std::function<void(const Error& error)>;

    Files(Scheduler& scheduler, std::string folder);

    /// The data folder that belongs to the running program, wherever it was built or installed.
    static std::string shippedFolder();

    /// These two throw an `Error` that names the file and the reason. They may be called from any thread.
    std::string read(std::string_view path) const;
    /// The first `bytes` of the file, or all of a shorter one.
    std::string readStart(std::string_view path, std::size_t bytes) const;
    XmlDocument readXml(std::string_view path) const;
    bool exists(std::string_view path) const;

    /// Delivers the file in the next tick. Without `failed`, the error is thrown from that tick and ends the program.
    Handle load(std::string_view path, Loaded loaded, Failed failed = {}) const;

    /// Lets other content stand in for a file, or with none makes it missing. Not while a file is being read.
    void substitute(std::string_view path, std::optional<std::string> content);

private:
    Scheduler& _scheduler;
    std::string _folder;
    std::map<std::string, std::optional<std::string>, std::less<>> _substitutes;
};

/// Reads any file whole. Throws an `Error` that names it and the reason.
std::string readFile(const std::string& path);
/// Reads the first `bytes` of any file, or all of a shorter one. Throws as `readFile` does.
std::string readFileStart(const std::string& path, std::size_t bytes);
/// Writes the file whole or not at all: first to another name beside it, each write checked, and then renamed over
/// what is there. Throws an `Error` that names it and the reason, and leaves no part of it behind.
void writeFile(const std::string& path, std::string_view content);

} // namespace brisvale
