#pragma once

#include <array>
#include <vector>

namespace brisvale {

class GameConfig;

constexpr int UNITS_PER_METRE = 100;

/// All the widths that the generator lays a world out by.
struct WorldMetrics {
    /// Throws an `Error` that names a width or a count that is missing or makes no sense.
    static WorldMetrics from(const GameConfig& config);

    int floorWidth(int type, int position) const { return floors.at(type - 1).at(position - 1); }
    int platformWidth(int size, int type) const { return platforms.at(size - 1).at(type - 1); }
    int platformVariants(int size) const { return static_cast<int>(platforms.at(size - 1).size()); }

    /// By type, then position.
    std::array<std::array<int, 3>, 2> floors{};
    /// By size, then variant.
    std::array<std::vector<int>, 3> platforms;
    /// The picture behind a pit.
    int holePiece = 0;
    int trampolin = 0;
    int canon = 0;
    int coin = 0;
};

} // namespace brisvale
