#pragma once

#include "names/Request.h"

namespace brisvale {
class Files;
}

namespace brisvale::test {

/// What the texture list, the tile sets and the layouts ask for.
Requests requestsOfData(const Files& files);

/// The names that the layouts give to their parts.
std::vector<std::string> layoutParts(const Files& files);

/// That attribute of each child of a list file's root.
std::vector<std::string> listed(const Files& files, const std::string& list, const char* attribute);

} // namespace brisvale::test
