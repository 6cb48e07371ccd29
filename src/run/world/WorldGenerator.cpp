/*
 * Lays the world from left to right, one tile per call: floor first, then the platforms over it,
 * then what stands on both. The planner, the filler and this class work on one shared draft, which
 * holds the queues, the metre count and the stream of draws. Metres decide what comes next, while
 * `_floorX` says where it is put; the two drift apart at pits and are brought together again at
 * each trophy. Since draws are taken in the order in which the code runs, swapping steps or
 * conditions changes the world.
 */
#include "run/world/WorldGenerator.h"

#include "assets/GameConfig.h"
#include "run/RandomQueues.h"
#include "run/elements/Floor.h"

namespace brisvale {
namespace {

constexpr int FLOORLEVEL = GameConfig::FLOORLEVEL;
/// The generated world begins about this many metres into the run, so a trophy stands that much before its mark.
constexpr int REWARD_LEAD = 50;
/// Metres of plain floor that a trophy may claim before it, and gets after it.
constexpr int REWARD_CLEARING = 15;
/// The easy beginning, up to this trophy, is not replayed.
constexpr int REWARDS_BEFORE_LOOP = 4;

double inMetres(int units) {
    return static_cast<double>(units) / UNITS_PER_METRE;
}

} // namespace

WorldGenerator::WorldGenerator(WorldMetrics metrics, std::function<int()> draw, TilePartToAddPool& records,
                               const Start& start)
    : _world{std::move(metrics), std::move(draw), records}, _floorType(start.floorType), _holeMark(start.holeMark) {}

void WorldGenerator::generateTile() {
    const int mark = REWARD_INTERVAL * (_rewardsGenerated + 1);
    // The first trophy has the mark 500 and is planned for metre 450, so its section starts with
    // the first tile that finds at least 435 metres laid.
    const bool reward = mark - REWARD_LEAD - _world.metres <= REWARD_CLEARING;
    if (reward) {
        addRewardSection(mark);
    } else {
        addOrdinaryTile();
    }
    PartQueues& queues = _world.queues;
    queues.floors.sort();
    queues.elements.sort();
    // The count rises on trophy tiles alone, as `&&` skips it otherwise. The mark is set after
    // sorting, when the records of the fourth trophy are already in their final order.
    if (reward && ++_rewardsGenerated == REWARDS_BEFORE_LOOP) {
        queues.floors.markLoopStart();
        queues.elements.markLoopStart();
    }
}

void WorldGenerator::generateBatch(int metres) {
    const int from = toInt(_world.metres);
    do {
        generateTile();
    } while (_world.metres - from < metres);
}

// Leaves the metre count to the callers, because a pit adds up three pieces at once. `makePart`
// sets no more than kind and place, so the other fields get their plain values here, and `addPit`
// then changes some of them for its backdrop.
TilePartToAdd& WorldGenerator::addFloor(int type, int position, int x) {
    const PartPtr floor = _world.makePart(ElementKind::FLOOR, x, FLOORLEVEL);
    floor->type = type;
    floor->position = position;
    floor->width = _world.metrics.floorWidth(type, position);
    floor->noColl = false;
    floor->noElements = false;
    floor->add.clear();
    _world.queues.floors.add(floor);
    return *floor;
}

TilePartToAdd& WorldGenerator::addMiddleFloor(int type, int x, int segments) {
    TilePartToAdd& floor = addFloor(type, Floor::MIDDLE, x);
    floor.size = segments;
    _world.metres += inMetres(floor.width);
    return floor;
}

TilePartToAdd& WorldGenerator::addPit() {
    TilePartToAdd& backdrop = addFloor(1, Floor::END, _floorX);
    backdrop.add = "hole";
    backdrop.width = _world.metrics.holePiece;
    backdrop.noColl = true;
    backdrop.addOnBack = true;
    _world.draw(); // It decides nothing, but every later draw would shift without it.

    const TilePartToAdd& nearSide = addFloor(_floorType, Floor::END, _floorX);
    // The drawn look also holds for the floor that follows, since the caller continues from this
    // piece.
    TilePartToAdd& farSide = addFloor(variantOf(_world.draw(), 2), Floor::START, backdrop.right() - 50);
    _world.metres += inMetres(backdrop.width + nearSide.width + farSide.width);
    return farSide;
}

std::pair<TilePartToAdd*, TilePartToAdd*> WorldGenerator::addFillFloors(const TilePartToAdd& from, int layoutEnd) {
    TilePartToAdd* first = nullptr;
    TilePartToAdd* last = nullptr;
    // Stops once less than 500 units or nothing is left to cover. From 10000 to a layout end of
    // 12000, pieces that advance 1000 each are laid at 10000 and 11000. Of four pieces, the middle
    // two are not handed back, so they get no elements. A single piece counts as the first and
    // stays open to elements.
    for (int x = from.right(); layoutEnd - 500 > x;) {
        TilePartToAdd& floor = addMiddleFloor(from.type, x, 3);
        x = floor.right();
        (first == nullptr ? first : last) = &floor;
    }
    if (last != nullptr) {
        last->noElements = true;
    }
    return {first, last};
}

void WorldGenerator::continueAfter(const TilePartToAdd& floor) {
    _floorX = floor.right();
    _floorType = floor.type;
}

void WorldGenerator::addOrdinaryTile() {
    // No draw is taken up to the hole mark, but one is taken within a chain, where it cannot lead
    // to a pit. Values 0 to 20 allow one, which is 21 in 100.
    const bool pit = _world.metres > _holeMark && _world.draw() <= 20 && !_platforms.inChain();
    TilePartToAdd& floor = pit ? addPit() : addMiddleFloor(_floorType, _floorX, 2);

    PlatformLayout layout;
    // A pit or a running chain needs platforms without asking the draws. `_floorX` still is the
    // start of this tile here, so `continueAfter` must wait until the platforms are laid.
    if (pit || _platforms.inChain() || (_world.metres > 50 && _world.draw() <= 70)) {
        layout = _platforms.lay(_floorX, pit);
    }
    const auto [firstFill, lastFill] = addFillFloors(floor, layout.end);

    for (const PartPtr& platform : {layout.first, layout.second, layout.followUp}) {
        if (platform) {
            _filler.addInteractionElement(*platform);
        }
    }
    continueAfter(floor);
    if (!pit) {
        floor.noRoof = !layout.first;
        floor.trampolin = layout.hasTrampolin;
        _filler.addInteractionElementFloor(floor);
    }
    // The last piece comes second, so that the next tile joins on to the rightmost floor.
    for (TilePartToAdd* fill : {firstFill, lastFill}) {
        if (fill != nullptr) {
            continueAfter(*fill);
            _filler.addInteractionElementFloor(*fill);
        }
    }
}

void WorldGenerator::addRewardSection(int mark) {
    constexpr int RUN_UP = 10;
    const int planned = mark - REWARD_LEAD;
    // Keeps at least ten metres of run-up: at metre 445, the trophy planned for 450 moves to 455.
    // Floor is then laid until it reaches more than 15 metres past the trophy, which also carries
    // the coins behind it.
    const int metre = planned - _world.metres < RUN_UP ? toInt(_world.metres + RUN_UP) : planned;
    while (_world.metres - metre <= REWARD_CLEARING) {
        continueAfter(addMiddleFloor(_floorType, _floorX, 2));
        // Pits count for more metres than they are long; this sets the count right again.
        _world.metres = inMetres(_floorX);
    }

    const int x = metre * UNITS_PER_METRE;
    for (const int before : {200, 400, 600}) {
        _world.addElement(ElementKind::COIN, x - before, FLOORLEVEL - 219);
    }
    _world.addElement(ElementKind::POKAL, x, FLOORLEVEL - 380).value = mark;
    for (const int after : {225, 425, 625}) {
        _world.addElement(ElementKind::COIN, x + after, FLOORLEVEL - 219);
    }
}

} // namespace brisvale
