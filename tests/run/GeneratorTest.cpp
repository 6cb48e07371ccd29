/*
 * Feeds a WorldGenerator scripted draws and checks, tile by tile, which floors, platforms and
 * elements it queues and where. Script holds the draws and a count of how many were taken; its
 * tile() compares listings of the queues from before and after one generateTile(), so a test
 * states just what that tile added. Tiles of one Script build on each other, which makes the order
 * of the calls part of a test. The last two tests use real seeded random numbers, to check that
 * pooled records are reusable and that queued draws come out before fresh ones.
 */
#include "assets/GameConfig.h"
#include "platform/core/Random.h"
#include "run/RandomQueues.h"
#include "run/world/WorldGenerator.h"
#include "run/world/WorldListing.h"

#include <gmock/gmock.h>

namespace brisvale {
namespace {

using testing::UnorderedElementsAre;
using Lines = std::vector<std::string>;

// The hole mark a Script gets by default. The pit test passes -1 instead and gets its pit on the
// opening tile. HOLE elements still come with this mark, as the 600 metre case below shows.
constexpr int NO_PITS = 1'000'000;

// The expected coordinates follow from these widths, so changing one moves many of them. A plain
// tile is 2450 long, hence floors at 0, 2450 and 4900. A trampoline ends where the floor starts:
// 4094 - 280 = 3814. A cannon ends with its platform: 39620 + 957 - 300 = 40277.
WorldMetrics widths() {
    return {.floors = {{{620, 2450, 520}, {620, 2450, 520}}},
            .platforms = {{{957, 411, 411, 924}, {1510, 1985}, {3043, 2831}}},
            .holePiece = 1074,
            .trampolin = 280,
            .canon = 300,
            .coin = 114};
}

/// A generator whose every draw is scripted.
class Script final {
public:
    // The lambda holds this, so a Script has to stay where it was built.
    explicit Script(int holeMark = NO_PITS)
        : _generator(widths(), [this] { return next(); }, _records, {.holeMark = holeMark}) {}

    /// What a tile adds, which must take exactly these draws.
    Lines tile(std::vector<int> draws) {
        // Nothing empties the queues between tiles, so what a tile added has to be worked out
        // against this earlier listing.
        const Lines before = listQueues(_generator.queues());
        _draws = std::move(draws);
        _taken = 0;
        _generator.generateTile();
        // The count goes on after the script has run out, so one draw too many fails here just as
        // one too few does.
        EXPECT_EQ(_taken, _draws.size());
        Lines added = listQueues(_generator.queues());
        // One match is erased for each earlier line, not all equal ones, so a tile may add a line
        // that is already there or add it twice, as the pit test expects of the floor at 0. This
        // relies on a tile leaving the earlier lines as they were.
        for (const std::string& line : before) {
            added.erase(std::ranges::find(added, line));
        }
        return added;
    }

    /// Lays bare floor.
    void cruiseTo(double metres) {
        // With no script each draw is 99. The loop ends on the first tile border at or past the
        // distance: 49 metres are 4900 units, which is two tiles.
        _draws.clear();
        while (_generator.metres() < metres) {
            _generator.generateTile();
        }
    }

    /// A small platform on the lowest row, for later ones to be placed against.
    void layFirstPlatform() {
        // The opening test gets its first platform on the third tile, so two bare ones go before
        // it here.
        cruiseTo(49);
        tile({0, 0, 0, 0, 0, 99, 99, 99, 0, 0, 0, 99, 99});
    }

private:
    // Past the end of the script it answers 99 and still counts the draw. The comparison sees the
    // old count and the index the new one, hence the - 1.
    int next() { return _taken++ < _draws.size() ? _draws[_taken - 1] : 99; }

    // Members are built in this order and destroyed in reverse, so the draws, the count and the
    // record pool exist for as long as the generator that uses them.
    std::vector<int> _draws;
    std::size_t _taken = 0;
    TilePartToAddPool _records;
    WorldGenerator _generator;
};

// Offsets within a tile are fractions of its 2450: the two boosts stand 1225 apart, which is half,
// and the obstacle at 5512 is 612 into the floor at 4900, a quarter rounded down.
TEST(Generator, OpensWithCollectiblesAndThenAddsPlatformsAndObstacles) {
    Script world;
    // Filled, with coins, a gap of two, lifted, in a double row.
    EXPECT_THAT(world.tile({0, 0, 0, 50, 0}),
                UnorderedElementsAre("floor FLOOR 0 1380", "element COIN 144 934", "element COIN 144 790",
                                     "element COIN 432 934", "element COIN 432 790", "element COIN 720 934",
                                     "element COIN 720 790"));
    // Filled, with boosts, low, two of them.
    EXPECT_THAT(world.tile({69, 80, 49, 50}),
                UnorderedElementsAre("floor FLOOR 2450 1380", "element BOOST 3004 1206", "element BOOST 4229 1206"));
    // The run's first platform ignores its drawn row. It gets a zigzag, and the floor an obstacle.
    EXPECT_THAT(world.tile({70, 0, 0, 0, 99, 31, 99, 0, 0, 0, 1, 50, 0, 99, 99, 70}),
                UnorderedElementsAre("floor FLOOR 4900 1380", "floor PLATFORM 4900 1000", "element COIN 4972 826",
                                     "element COIN 5260 718", "element COIN 5548 826", "element STOLPER 5512 1380"));
}

// The far side of the pit starts at 1024 and is 620 wide, so the fill floor follows at 1644 and
// the next tile at 1644 + 2450 = 4094. The glider hangs at the end of its platform, at 4514 + 1510
// = 6024.
TEST(Generator, BridgesAPitAndLeadsOverATrampolineToAGlider) {
    Script world(-1);
    // A pit, the dead draw, the far side's look; a huge platform with nothing on it, and a fill floor beneath.
    EXPECT_THAT(world.tile({20, 77, 1, 1, 0, 0, 31, 10, 0, 99, 99, 99, 99}),
                UnorderedElementsAre("floor FLOOR 0 1380", "floor FLOOR 0 1380", "floor FLOOR 1024 1380",
                                     "floor PLATFORM 0 1000", "floor FLOOR 1644 1380"));
    // The trampoline gives the glider a second chance, and keeps the floor's first segment free.
    EXPECT_THAT(
        world.tile({21, 0, 0, 1, 0, 0, 29, 49, 31, 10, 39, 19, 65, 0, 1, 0, 99, 99, 0, 99, 99, 0, 99, 0, 99, 99, 99}),
        UnorderedElementsAre("floor FLOOR 4094 1380", "element TRAMPOLIN 3814 1380", "element COIN 3934 880",
                             "element COIN 4054 480", "element COIN 4174 80", "floor PLATFORM 4514 300",
                             "element GLIDER 6024 300", "element COIN 6324 360", "element COIN 6624 420",
                             "element COIN 6924 480", "floor PLATFORM 7024 650", "floor FLOOR 6544 1380"));
}

TEST(Generator, PlacesAPlatformWithinReachOfTheLast) {
    // One that would overlap the last, on the same row, begins at its end and a row higher.
    Script overlapping;
    // The first platform reaches from 4900 to 4900 + 2831 = 7731, past the next tile's start at
    // 7350. The second one is therefore moved to 7731 and from row 1000 up to 650.
    overlapping.cruiseTo(49);
    overlapping.tile({0, 90, 2, 1, 0, 99, 99, 0, 99, 99, 99, 0, 99, 99});
    EXPECT_THAT(overlapping.tile({0, 0, 1, 0, 50, 99, 99, 99, 0, 99, 99, 0, 99, 99}),
                UnorderedElementsAre("floor FLOOR 7350 1380", "floor PLATFORM 7731 650"));

    // Near a low one, a top one comes down a row. It gets a second above it, and a cannon whose arc of coins needs
    // floor.
    Script near;
    near.cruiseTo(49);
    near.tile({0, 0, 1, 1, 0, 99, 99, 0, 99, 99, 0, 99, 99});
    // Only the parts that matter here are listed, so others may come with them. The cannon stands
    // at the end of the lower platform: 7350 + 1510 - 300 = 8560.
    EXPECT_THAT(near.tile({0, 0, 1, 0, 81, 30, 0, 0, 1, 10, 9, 50, 39, 0, 99, 99, 80, 0, 0, 99, 99, 0, 99, 99, 99}),
                testing::IsSupersetOf({"floor PLATFORM 7350 650", "floor PLATFORM 7750 300", "element CANON 8560 650",
                                       "element COIN 9860 0", "element COIN 10660 400", "floor FLOOR 9800 1380"}));
}

TEST(Generator, ACannonChainRunsThroughARewardSectionToItsGlider) {
    Script world;
    // The run's first platform would ignore the row drawn for it, so it is used up before the
    // chain begins.
    world.layFirstPlatform();
    world.cruiseTo(392);
    EXPECT_THAT(world.tile({0, 0, 1, 0, 0, 29, 9, 75, 80, 0, 99}),
                UnorderedElementsAre("floor FLOOR 39200 1380", "element TRAMPOLIN 38920 1380",
                                     "floor PLATFORM 39620 300", "element CANON 40277 300"));
    EXPECT_THAT(world.tile({0, 80, 49, 0, 99, 99}),
                UnorderedElementsAre("floor FLOOR 41650 1380", "floor PLATFORM 42139 650", "element CANON 42796 650"));
    // At 441 metres the trophy is too near its mark, and moves on.
    EXPECT_THAT(world.tile({}),
                UnorderedElementsAre("floor FLOOR 44100 1380", "floor FLOOR 46550 1380", "element POKAL 45100 1000",
                                     "element COIN 44500 1161", "element COIN 44700 1161", "element COIN 44900 1161",
                                     "element COIN 45325 1161", "element COIN 45525 1161", "element COIN 45725 1161"));
    // The chain goes on from the cannon at 42796, not from the tile's floor, so its platform at
    // 45062 lies well before the floor at 49000. The trophy's tile before this one has an empty
    // script and so must not draw at all; it laid two floors, from 44100 to 49000.
    EXPECT_THAT(world.tile({0, 80, 66, 0, 0, 1, 99, 80, 0, 0, 99, 99}),
                UnorderedElementsAre("floor FLOOR 49000 1380", "floor PLATFORM 45062 650", "element GLIDER 45473 650",
                                     "element PLATFORM 46473 1000", "element BOOST 46620 826"));
}

TEST(Generator, ObstaclesGetHarderWithTheDistance) {
    struct Case {
        int metres;
        std::vector<int> draws;
        std::vector<std::pair<std::string, int>> expected;
    };
    const Case cases[] = {
        {300, {99, 99}, {{"STOLPER", 612}}},
        {600, {79}, {{"HOLE", 0}}},
        {600, {99, 99}, {{"BLOCK", 612}}},
        {800, {0, 50, 49}, {{"STOLPER", 306}, {"STOLPER", 459}, {"STOLPER", 612}}},
        {1100, {89, 99}, {{"BLOCK", 306}, {"BLOCK", 918}}},
        {1100, {90}, {{"ENEMY", 1225}}},
        {1600, {0, 50, 49}, {{"STOLPER", 306}, {"STOLPER", 612}}},
        {1600, {80, 70}, {{"BLOCK", 306}, {"BLOCK", 612}, {"BLOCK", 918}}},
    };
    // Each case gets a world of its own, because earlier obstacles and platforms could affect the
    // tile under test.
    for (const Case& each : cases) {
        Script world;
        world.cruiseTo(each.metres);
        std::vector<int> draws{99, 50, 0};
        draws.insert(draws.end(), each.draws.begin(), each.draws.end());
        draws.push_back(99);

        // Rounds up to the tile border where cruiseTo stops. For 300 metres that is (30000 + 2449)
        // / 2450 = 13 whole tiles, or 31850, so the obstacle is expected at 31850 + 612 = 32462.
        const int x = (each.metres * 100 + 2449) / 2450 * 2450;
        Lines expected{fmt::format("floor FLOOR {} 1380", x)};
        for (const auto& [kind, offset] : each.expected) {
            expected.push_back(fmt::format("element {} {} 1380", kind, x + offset));
        }
        // Unlike the tests above, this one compares the order too: the floor first, then the
        // elements from left to right.
        EXPECT_EQ(world.tile(draws), expected) << each.metres;
    }
}

TEST(Generator, RecordsFromAnEarlierRunLeaveNoTrace) {
    // The pool outlives the generators, so later runs can be given records that earlier ones have
    // filled.
    TilePartToAddPool records;
    const auto generate = [&](std::uint64_t seed) {
        SeededRandom random(seed);
        RandomQueues draws(random);
        WorldGenerator generator(widths(), [&] { return draws.rndNumber(); }, records, {});
        generator.generateBatch(10'000);
        Lines lines = listQueues(generator.queues());
        for (const PartQueue* queue : {&generator.queues().floors, &generator.queues().elements}) {
            EXPECT_TRUE(std::ranges::is_sorted(queue->parts(), {}, [](const PartPtr& part) { return part->x; }));
            for (const PartPtr& part : queue->parts()) {
                // These fields are added to the lines for FLOOR parts, so that a value left over
                // in a reused record shows up in the comparison.
                if (part->elementType == ElementKind::FLOOR) {
                    lines.push_back(fmt::format("{} {} {} {} {}", part->type, part->position, part->add, part->noColl,
                                                part->addOnBack));
                }
                // Given back only after its fields have been written down, since the pool may hand
                // the record out again.
                records.returnTilePartToAdd(part);
            }
        }
        return lines;
    };
    // The run with seed 2 leaves different contents in the records, and its differing lines show
    // that the comparison can tell runs apart. Seed 1 must then give its first result again.
    const Lines first = generate(1);
    EXPECT_NE(generate(2), first);
    EXPECT_EQ(generate(1), first);
}

TEST(Generator, DrawsComeFromTheirOwnQueueAndThenFresh) {
    SeededRandom random(1);
    RandomQueues draws(random);
    draws.addRndNumbers({5, -420});
    draws.addRndSkyNumbers({777});
    draws.addRndNumbers({1000});
    // Queued numbers come out in the order they were added, over both calls, and unchanged even
    // when they lie outside 0 to 99.
    for (const int expected : {5, -420, 1000}) {
        EXPECT_EQ(draws.rndNumber(), expected);
    }
    // Nothing was queued for this kind, so the number is a fresh one from 0 to 99, and the 777
    // still waits for the sky draw.
    EXPECT_THAT(draws.rndBGNumber(), testing::AllOf(testing::Ge(0), testing::Lt(100)));
    EXPECT_EQ(draws.rndSkyNumber(), 777);
    // Draws can be negative, and -421 % 4 is -1 in C++. The floored remainder is 3, which counted
    // from one gives variant 4.
    EXPECT_EQ(variantOf(-421, 4), 4);
}

} // namespace
} // namespace brisvale
