#pragma once

#include "run/world/WorldDraft.h"

#include <optional>

namespace brisvale {

/// What lies above the floor of one tile. Any of the platforms may be null.
struct PlatformLayout {
    PartPtr first;
    PartPtr second;
    /// Where a glider or a cannon sets the runner down.
    PartPtr followUp;
    bool hasTrampolin = false;
    /// How far the layout leads the runner, and so how far the floor has to follow.
    int end = 0;
};

/// Lays out the platforms of each tile, with the trampolines, cannons and gliders at their ends.
///
/// A trampoline may start a cannon chain, which goes on over the next tiles: two to five small platforms that each fire
/// the runner to the next, and a last one with a glider.
class PlatformPlanner final {
public:
    explicit PlatformPlanner(WorldDraft& world) : _world(world) {}

    bool inChain() const { return _chain != Chain::None; }

    /// Queues the platforms of the tile whose floor begins at `x`. One over a pit is long enough to bridge it.
    PlatformLayout lay(int x, bool overPit);

private:
    enum class Chain { None, Starts, Runs, Ends };

    int drawSize();
    int drawType(int size);
    int drawLevel();
    void shape(TilePartToAdd& platform, int size, int type) const;
    /// A platform of a drawn size and type, on a drawn row unless one is given.
    PartPtr setPlattformVals(int x, std::optional<int> level = std::nullopt);

    PartPtr chainPlatform();
    void placeAfterLast(PlatformLayout& layout);
    void addTrampolin(PlatformLayout& layout);
    /// Returns the platform that reaches furthest.
    TilePartToAdd& queuePlatforms(PlatformLayout& layout);
    void addExtras(PlatformLayout& layout, TilePartToAdd& last);
    bool drawGlider(bool afterTrampolin);

    const TilePartToAdd& addCanon(TilePartToAdd& platform);
    void addChainCanon(PlatformLayout& layout);
    void addSingleCanon(PlatformLayout& layout, TilePartToAdd& platform);
    void addGlider(PlatformLayout& layout, TilePartToAdd& platform, PartQueue& followUpQueue);
    void addFollowUp(PlatformLayout& layout, int x, int level, PartQueue& queue);

    WorldDraft& _world;
    PartPtr _lastPlatform;
    Chain _chain = Chain::None;
    /// The x of the chain's next platform.
    int _chainAnchor = 0;
    /// Per cent.
    int _chainEndChance = 0;
};

} // namespace brisvale
