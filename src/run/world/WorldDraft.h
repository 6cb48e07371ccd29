#pragma once

#include "platform/core/Numbers.h"
#include "run/world/PartQueues.h"
#include "run/world/WorldMetrics.h"

#include <functional>

namespace brisvale {

/// A world in the making: what the parts of the generator read and write together.
///
/// The order of the draws is part of the game, since the same draws must always give the same world. So each is taken
/// in a statement of its own, where no other draw can come before it.
struct WorldDraft {
    WorldMetrics metrics;
    /// The next number from 0 to 99.
    std::function<int()> draw;
    TilePartToAddPool& records;
    PartQueues queues;
    /// How far the floor has been laid. The world gets harder as it grows.
    double metres = 0;

    /// A record in no queue yet. Its place is truncated.
    PartPtr makePart(ElementKind kind, double x, double y) {
        PartPtr part = records.getTilePartToAdd();
        part->elementType = kind;
        part->x = toInt(x);
        part->y = toInt(y);
        return part;
    }

    TilePartToAdd& addElement(ElementKind kind, double x, double y) {
        queues.elements.add(makePart(kind, x, y));
        return lastElement();
    }

    TilePartToAdd& lastElement() const { return *queues.elements.parts().back(); }
};

} // namespace brisvale
