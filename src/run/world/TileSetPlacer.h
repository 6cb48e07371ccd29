#pragma once

#include "assets/TilePart.h"

#include <vector>

namespace brisvale {

class GameConfig;
class LivePieces;

/// Lays prepared stretches of world straight onto the map, behind its last floor piece.
class TileSetPlacer final {
public:
    TileSetPlacer(const GameConfig& config, LivePieces& pieces) : _config(config), _pieces(pieces) {}

    void loadTileSet(const std::vector<TilePart>& parts);
    /// Lays the piece of that texture name. Unknown names, trampolines, cannons, gliders and holes lay nothing.
    void generateSpecialElement(const std::string& name, int x, int y, int origin = 0);
    /// Two plain floor pieces.
    void generateEmptyTile();
    /// A row of coins above the surface at `y`.
    void generateCoins(int x, int y, int width);

private:
    const GameConfig& _config;
    LivePieces& _pieces;
};

} // namespace brisvale
