#pragma once

#include "run/world/PartQueues.h"

namespace brisvale {

class LivePieces;

/// Turns a generated world's records into pieces as they near the screen, and starts over when they run out.
class PartFeed final {
public:
    /// `origin` is the stage x at which the world's x 0 lies.
    PartFeed(PartQueues queues, TilePartToAddPool& records, LivePieces& pieces, int origin);

    /// One frame's work, which is at most one piece: the next that is due, floors first.
    void feed(int stageWidth);
    /// The same with `extra` more units in view. When the records run out it starts over with all of them.
    void generateNextTile(int stageWidth, int extra);

    void setOrigin(int origin) { _origin = origin; }
    void moveOrigin(int dx) { _origin += dx; }

    const PartQueues& queues() const { return _queues; }
    /// How often the records have run out.
    int replays() const { return _replays; }

private:
    bool placeDuePart(int stageWidth, int extra);
    void place(const PartQueue& queue, std::size_t& next);
    void extendFloor();
    bool usedUp() const;
    void cleanUpForLoop();
    void replay();

    PartQueues _queues;
    TilePartToAddPool& _records;
    LivePieces& _pieces;
    int _origin;
    std::size_t _nextFloor = 0;
    std::size_t _nextElement = 0;
    int _replays = 0;
};

} // namespace brisvale
