#pragma once

#include "assets/ElementKind.h"
#include "run/ObjPool.h"

#include <string>

namespace brisvale {

/// One part of the generated world, waiting in a queue to become a piece. A field that its kind does not use keeps
/// whatever it held before.
struct TilePartToAdd {
    ElementKind elementType = ElementKind::FLOOR;
    /// From the queue's origin: the left edge; but a glider's right edge, and the middle of an obstacle or enemy.
    int x = 0;
    /// Of floors, platforms and trampolines.
    int width = 0;
    /// The top edge of what floats, and the surface beneath whatever stands.
    int y = 0;
    /// A floor's look, or a platform's variant.
    int type = 0;
    /// Where a floor piece lies in its stretch.
    int position = 0;
    bool noColl = false;
    /// The suffix to a floor's texture name.
    std::string add;
    /// Into how many segments a floor or platform is cut; also a platform's size.
    int size = 0;
    /// What stands at an end, and keeps the segment there empty.
    bool trampolin = false;
    bool canon = false;
    bool glider = false;
    /// Nothing lies above, so that coins and boosts may float high.
    bool noRoof = false;
    bool chain = false;
    /// Taken from an element's x when it becomes a piece.
    int offset = 0;
    bool noElements = false;
    /// A trophy's metre mark.
    int value = 0;
    /// Drawn behind every other piece.
    bool addOnBack = false;

    int right() const { return x + width; }
};

using PartPtr = std::shared_ptr<TilePartToAdd>;

/// The records of earlier runs, for the generator to write again.
class TilePartToAddPool final : private ObjPool<TilePartToAdd> {
public:
    TilePartToAddPool() : ObjPool(100) {}

    /// With its marks and its offset cleared.
    PartPtr getTilePartToAdd() {
        PartPtr part = getObj();
        part->canon = part->trampolin = part->glider = part->noRoof = part->chain = part->addOnBack = false;
        part->offset = 0;
        return part;
    }

    void returnTilePartToAdd(PartPtr part) { returnObj(std::move(part)); }

    using ObjPool::idleCount;
    using ObjPool::reserveFor;
};

} // namespace brisvale
