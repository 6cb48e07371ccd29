#pragma once

#include "run/world/WorldDraft.h"

namespace brisvale {

/// Puts things on floors and platforms. Each is cut into segments, which take turns at offering something to collect
/// and something to get past.
class SegmentFiller final {
public:
    explicit SegmentFiller(WorldDraft& world) : _world(world) {}

    /// Fills a platform.
    void addInteractionElement(const TilePartToAdd& platform);
    void addInteractionElementFloor(TilePartToAdd& floor);

private:
    struct Segment {
        int y = 0;
        int x = 0;
        int width = 0;
        bool noRoof = false;
        int offset = 0;

        /// The x at that share of the way along.
        double at(double share) const { return x + width * share; }
    };

    static Segment segmentOf(const TilePartToAdd& carrier, int index, int inset);
    void add(ElementKind kind, const Segment& segment, double x, double y);
    bool drawLift(const Segment& segment);

    void addCollectibles(const Segment& segment, bool single);
    void addPlatformObstacles(const Segment& segment);
    void addFloorObstacles(const Segment& segment);

    void addPlattfromCoinChain(const Segment& segment, bool single);
    void addPlattfromBoost(const Segment& segment);
    void addPlattformStolper(const Segment& segment);
    void addPlattformBlock(const Segment& segment);
    void addPlattfromEnemy(const Segment& segment);
    void addHole(const Segment& segment);

    WorldDraft& _world;
};

} // namespace brisvale
