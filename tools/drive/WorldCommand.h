#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace brisvale::drive {

/// Generates a world from the integers of that file, and from the seed once they are used up, and prints its queues.
/// Throws an `Error` for a file that cannot be read or holds anything else.
void printWorld(const std::string& drawsFile, std::uint64_t seed, std::ostream& output);

} // namespace brisvale::drive
