#pragma once

#include "run/world/TilePartToAdd.h"

namespace brisvale {

/// Records from left to right. New ones are added at the end, and find their places at the next `sort`.
class PartQueue final {
public:
    void add(PartPtr part) { _parts.push_back(std::move(part)); }
    /// Records of equal x keep their order.
    void sort();

    const std::vector<PartPtr>& parts() const { return _parts; }
    std::size_t size() const { return _parts.size(); }

    /// Marks the present end as the place from which a replay starts.
    void markLoopStart() { _loopStart = _parts.size(); }
    std::size_t loopStart() const { return _loopStart; }
    /// Moves the mark, which must be at a record, to the nearest one of that kind at or before it.
    void moveLoopStartBackTo(ElementKind kind);
    /// Drops the records before the loop's start, and the mark with them.
    void dropBeforeLoop();
    void shift(int dx);

private:
    std::vector<PartPtr> _parts;
    std::size_t _sorted = 0;
    std::size_t _loopStart = 0;
};

/// A generated world.
struct PartQueues {
    /// The floor pieces and nearly all platforms.
    PartQueue floors;
    PartQueue elements;
};

} // namespace brisvale
