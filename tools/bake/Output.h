#pragma once

#include "bake/Files.h"

#include <map>

namespace brisvale::bake {

/// Files by their path in a folder or an archive.
using FileSet = std::map<std::string, std::string>;

/// Brings a data folder up to date: writes the files that differ, and removes what earlier bakes left.
void install(const FileSet& files, const fs::path& data);

/// A zip archive. The same files always give the same bytes.
std::string zipped(const FileSet& files);

} // namespace brisvale::bake
