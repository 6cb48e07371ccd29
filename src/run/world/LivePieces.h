#pragma once

#include "run/world/GroundPools.h"
#include "run/world/InteractionElementPool.h"

namespace brisvale {

class RandomQueues;
struct TilePartToAdd;

/// A piece as a player sees it: its picture's box on the stage.
struct PieceView {
    ElementKind kind = ElementKind::FLOOR;
    Rect box;
};

/// The floors, platforms, elements and enemies that are on or near the screen, each list in the order of arrival. They
/// come from the pools on the right, and go back to them on the left.
class LivePieces final {
public:
    using ElementPtr = InteractionElementPool::ElementPtr;

    /// Cannons go on `overLayer`, so that the runner disappears into them.
    LivePieces(const GameConfig& config, RandomQueues& random, Node& frontLayer, Node& overLayer);

    /// Turns a record into a piece. An obstacle or enemy takes a draw for its variant.
    void generateTilePart(const TilePartToAdd& part, int origin);

    /// These leave it to the caller to place the piece. A floor lies at the floor level.
    Floor& addFloor(int type, int position, bool noColl = false, const std::string& add = {});
    Plattform& addPlatform(int size, int type);
    InteractionElement& addElement(ElementKind kind, int variant = 1);

    /// Moves everything, starts the enemies up to `stageWidth`, and takes back what has left the screen or is gone.
    void scroll(int dx, int dxBase, int stageWidth);
    void startEnemiesUpTo(double x);
    /// Work for a frame in which nothing appears.
    void tidyUp() { _elementPool.cleanCoins(); }

    const std::vector<std::unique_ptr<Floor>>& floors() const { return _floors; }
    const std::vector<std::unique_ptr<Plattform>>& platforms() const { return _platforms; }
    const std::vector<ElementPtr>& elements() const { return _elements; }
    const std::vector<ElementPtr>& enemies() const { return _enemies; }
    /// The right edge of the last floor piece, or 0 before the first.
    int floorEnd() const;

    /// All that can be stood on or touched.
    std::vector<PieceView> view() const;

private:
    int drawVariant(ElementKind kind);
    void placeElement(const TilePartToAdd& part, int x);

    const GameConfig& _config;
    RandomQueues& _random;
    /// Floors lie behind platforms and those behind elements, which also lets each sort be drawn in one go.
    NodePtr _floorLayer;
    NodePtr _platformLayer;
    Node& _frontLayer;
    Node& _overLayer;
    FloorPool _floorPool;
    PlattformPool _platformPool;
    InteractionElementPool _elementPool;
    std::vector<std::unique_ptr<Floor>> _floors;
    std::vector<std::unique_ptr<Plattform>> _platforms;
    std::vector<ElementPtr> _elements;
    std::vector<ElementPtr> _enemies;
};

} // namespace brisvale
