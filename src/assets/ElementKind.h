#pragma once

#include <string_view>

namespace brisvale {

/// What a piece of the world is. The texture list, the generator, the map and the pools share these codes.
enum class ElementKind {
    BLOCK = 1,
    COIN = 2,
    BOOST = 3,
    /// Something to stumble over.
    STOLPER = 4,
    FLYING_ENEMY = 5,
    ENEMY = 6,
    PLATFORM = 7,
    FLOOR = 8,
    TRAMPOLIN = 9,
    CANON = 10,
    GLIDER = 11,
    HOLE = 12,
    /// A distance trophy.
    POKAL = 13
};

/// The enumerator's own name, as in "COIN".
std::string_view kindName(ElementKind kind);

} // namespace brisvale
