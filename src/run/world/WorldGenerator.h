#pragma once

#include "run/world/PlatformPlanner.h"
#include "run/world/SegmentFiller.h"

namespace brisvale {

/// Writes a world as records, one tile after the other. A tile is a piece of floor or a pit, with the platforms above
/// it and whatever stands on both; every 500 metres it is a calm stretch with a trophy instead.
///
/// The world depends on nothing but the widths, the start and the draws.
class WorldGenerator final {
public:
    /// Metres between two trophies, and the points by which each is worth more than the last.
    static constexpr int REWARD_INTERVAL = 500;

    struct Start {
        /// The look of the floor that the world joins.
        int floorType = 1;
        /// Metres before which there is no pit.
        int holeMark = 200;
    };

    WorldGenerator(WorldMetrics metrics, std::function<int()> draw, TilePartToAddPool& records, const Start& start);
    WorldGenerator(const WorldGenerator&) = delete;
    WorldGenerator& operator=(const WorldGenerator&) = delete;

    void generateTile();
    /// Generates whole tiles until the world is at least that much longer.
    void generateBatch(int metres);

    double metres() const { return _world.metres; }
    PartQueues& queues() { return _world.queues; }

private:
    TilePartToAdd& addFloor(int type, int position, int x);
    TilePartToAdd& addMiddleFloor(int type, int x, int segments);
    /// Returns the piece on the far side.
    TilePartToAdd& addPit();
    /// Returns the first and the last piece laid, or null for each that there is not.
    std::pair<TilePartToAdd*, TilePartToAdd*> addFillFloors(const TilePartToAdd& from, int layoutEnd);
    void continueAfter(const TilePartToAdd& floor);
    void addOrdinaryTile();
    void addRewardSection(int mark);

    WorldDraft _world;
    PlatformPlanner _platforms{_world};
    SegmentFiller _filler{_world};
    /// Where the next floor piece begins, and its look.
    int _floorX = 0;
    int _floorType;
    int _holeMark;
    int _rewardsGenerated = 0;
};

} // namespace brisvale
