#pragma once

#include <string>

namespace brisvale {

/// One object of a tile set: a texture, and its place from the start of the set.
struct TilePart {
    std::string name;
    int yPos = 0;
    int xPos = 0;

    bool operator==(const TilePart&) const = default;
};

} // namespace brisvale
