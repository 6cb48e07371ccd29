/*
 * Decides what goes on each floor and platform and queues it through the shared WorldDraft. A
 * carrier is cut into equal segments that alternate between collectibles and obstacles, and a draw
 * may leave a segment empty, which still counts as a turn. The distance run so far,
 * `_world.metres`, unlocks harder obstacles and larger groups. Nearly every choice takes a draw
 * from the world, so adding, dropping or reordering a draw changes everything generated after it.
 */
#include "run/world/SegmentFiller.h"

#include "run/RandomQueues.h"

#include <utility>

namespace brisvale {
namespace {

using enum ElementKind;

/// Per cent of the segments that get anything.
constexpr int FILL_CHANCE = 70;
/// Room to land in, on a platform that begins with an obstacle.
constexpr int LANDING_ROOM = 300;
/// How much higher collectibles may float where nothing lies above.
constexpr int LIFT = 300;

// Numbered from 1 because a drawn variant is cast straight to it.
enum class CoinPattern { DoubleRow = 1, Zigzag, SingleRow };

} // namespace

void SegmentFiller::addInteractionElement(const TilePartToAdd& platform) {
    const bool small = platform.size == 1;
    bool collectibles = small || _world.draw() < 50 || platform.glider;
    // A platform that opens with an obstacle loses the inset before it is cut: 1500 wide in 3
    // segments gives 400 each, starting 300, 700 and 1100 from its left edge.
    const int inset = collectibles ? 0 : LANDING_ROOM;
    // The width is still divided by the full size, so dropping the last segment leaves the end
    // clear for the glider or cannon. With size 1 nothing is placed at all.
    const int segments = platform.glider || platform.canon ? platform.size - 1 : platform.size;
    for (int index = 0; index < segments; ++index) {
        // The draw comes first, so a small platform uses one up although it is always filled.
        if (_world.draw() < FILL_CHANCE || small) {
            const Segment segment = segmentOf(platform, index, inset);
            if (collectibles) {
                addCollectibles(segment, small);
            } else {
                addPlatformObstacles(segment);
            }
        }
        collectibles = !collectibles;
    }
}

void SegmentFiller::addInteractionElementFloor(TilePartToAdd& floor) {
    const bool warmUp = _world.metres < 50;
    if (warmUp) {
        floor.size = 1;
    }
    bool collectibles = warmUp || _world.draw() < 50;
    for (int index = 0; index < floor.size; ++index) {
        // Skips the first segment only, since the exchange clears the mark on the floor itself.
        // The skip takes no draw and does not switch `collectibles`, so the second segment gets
        // the kind drawn at the start.
        if (std::exchange(floor.trampolin, false)) {
            continue;
        }
        if (_world.draw() < FILL_CHANCE) {
            const Segment segment = segmentOf(floor, index, 0);
            if (collectibles) {
                addCollectibles(segment, false);
            } else {
                addFloorObstacles(segment);
            }
        }
        collectibles = !collectibles;
    }
}

SegmentFiller::Segment SegmentFiller::segmentOf(const TilePartToAdd& carrier, int index, int inset) {
    // Kept as a fraction so that conversion to int does not add up along the carrier: 1000 in 3
    // segments puts the third at 666.67 before toInt, not at twice a converted width.
    const double width = static_cast<double>(carrier.width - inset) / carrier.size;
    return {carrier.y, toInt(carrier.x + inset + width * index), toInt(width), carrier.noRoof, carrier.offset};
}

void SegmentFiller::add(ElementKind kind, const Segment& segment, double x, double y) {
    _world.addElement(kind, x, y).offset = segment.offset;
}

bool SegmentFiller::drawLift(const Segment& segment) {
    // Under a roof no draw is taken.
    return segment.noRoof && _world.draw() >= 50;
}

void SegmentFiller::addCollectibles(const Segment& segment, bool single) {
    if (_world.draw() < 80) {
        addPlattfromCoinChain(segment, single);
    } else {
        addPlattfromBoost(segment);
    }
}

void SegmentFiller::addPlatformObstacles(const Segment& segment) {
    const int draw = _world.draw();
    // Below 200 metres every draw ends here. A draw of 95 gives a block at 600 metres, and an
    // enemy from 1000 on.
    if (draw < 70 || _world.metres < 200) {
        addPlattformStolper(segment);
    } else if (draw < 90 || _world.metres < 1000) {
        addPlattformBlock(segment);
    } else {
        addPlattfromEnemy(segment);
    }
}

void SegmentFiller::addFloorObstacles(const Segment& segment) {
    const int draw = _world.draw();
    // Holes occur on floors only, for draws of 70 to 79 from 500 metres on.
    if (draw < 70 || _world.metres < 500) {
        addPlattformStolper(segment);
    } else if (draw < 80) {
        addHole(segment);
    } else if (draw < 90 || _world.metres < 1000) {
        addPlattformBlock(segment);
    } else {
        addPlattfromEnemy(segment);
    }
}

void SegmentFiller::addPlattfromCoinChain(const Segment& segment, bool single) {
    const int coin = _world.metrics.coin;
    const int step = coin + 30;
    int gapFactor = variantOf(_world.draw(), 3) + 1;
    if (single) {
        // Overrides the drawn factor, though its draw has been used up.
        gapFactor = segment.width > 4 * coin ? 2 : 1;
    }
    const int base = segment.y - 30 - (drawLift(segment) ? LIFT : 0);
    const auto pattern = static_cast<CoinPattern>(variantOf(_world.draw(), 3));

    // With a coin of 70 the step is 100; a factor of 2 and a width of 700 make the gap 200 and the
    // limit 500, so a row gets coins at 100 and 300, and a zigzag at 50, 250 and 450.
    const int gap = gapFactor * step;
    const int limit = segment.width - gap;
    const auto addCoin = [&](int x, double steps) { add(COIN, segment, segment.x + x, base - steps * step); };
    if (pattern == CoinPattern::Zigzag) {
        // A segment no wider than the gap gets no coins from this pattern.
        for (int count = 0, x = step / 2; count < 5 && x < limit; ++count, x += gap) {
            addCoin(x, count % 2 == 0 ? 1 : 1.75);
        }
        return;
    }
    // The first column is laid even where the limit leaves no room, so a row is never empty.
    for (int count = 0, x = step; count == 0 || (count < 3 && x < limit); ++count, x += gap) {
        if (pattern == CoinPattern::DoubleRow) {
            addCoin(x, 0.8);
            addCoin(x, 1.8);
        } else {
            addCoin(x, 1);
        }
    }
}

void SegmentFiller::addPlattfromBoost(const Segment& segment) {
    const int width = _world.metrics.coin;
    const int y = segment.y - 60 - width - (drawLift(segment) ? LIFT : 0);
    // Shifts left by half the width, which is taken from the coin metric, to centre the boost on
    // its share of the segment.
    const auto addBoost = [&](double share) { add(BOOST, segment, segment.at(share) - 1 - width / 2.0, y); };
    if (_world.draw() < 50) {
        addBoost(0.5);
    } else {
        addBoost(0.25);
        addBoost(0.75);
    }
}

void SegmentFiller::addPlattformStolper(const Segment& segment) {
    const auto addStolper = [&](double share) { add(STOLPER, segment, segment.at(share), segment.y); };
    if (_world.draw() < 50 || _world.metres < 700) {
        addStolper(0.5);
        return;
    }
    // The second half of the segment stays free of further ones.
    addStolper(0.25);
    addStolper(0.5);
    if (_world.draw() < 50 && _world.metres < 1500) {
        addStolper(0.375);
    }
}

void SegmentFiller::addPlattformBlock(const Segment& segment) {
    const auto addBlock = [&](double share) { add(BLOCK, segment, segment.at(share), segment.y); };
    const int draw = _world.draw();
    if (draw < 50 || _world.metres < 1000) {
        addBlock(0.5);
        return;
    }
    addBlock(0.25);
    // Uses the same draw again, which is at least 50 here: from 1500 metres on, 50 to 69 gives two
    // blocks and 70 or more gives three.
    if (draw >= 70 && _world.metres >= 1500) {
        addBlock(0.5);
    }
    addBlock(0.75);
}

void SegmentFiller::addPlattfromEnemy(const Segment& segment) {
    // Stands at the far end of the segment, not in its middle.
    add(ENEMY, segment, segment.at(1), segment.y);
}

void SegmentFiller::addHole(const Segment& segment) {
    add(HOLE, segment, segment.x, segment.y);
}

} // namespace brisvale
