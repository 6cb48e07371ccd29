/*
 * Turns an element code into its name through a table that must keep the order of the enumerators.
 */
#include "assets/ElementKind.h"

#include <array>

namespace brisvale {

std::string_view kindName(ElementKind kind) {
    static constexpr std::array<std::string_view, 13> NAMES{"BLOCK",  "COIN",     "BOOST", "STOLPER",   "FLYING_ENEMY",
                                                            "ENEMY",  "PLATFORM", "FLOOR", "TRAMPOLIN", "CANON",
                                                            "GLIDER", "HOLE",     "POKAL"};
    // Codes start at 1, so COIN (2) reads index 1. A value outside 1 to 13 makes `at` throw.
    return NAMES.at(static_cast<std::size_t>(kind) - 1);
}

} // namespace brisvale
