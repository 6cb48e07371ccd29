/*
 * Checks the generated world from the outside: whether it can be passed, repeats for a seed, stays
 * whole where it loops, and is laid out at exact positions. Some tests play it with an autopilot
 * or a runner who does nothing, while others move the map or a hand-made feed without a runner.
 * Generation is spread over frames, so tests that need the finished world wait for the feed or for
 * the ratio to reach 1.
 */
#include "players/Autopilot.h"
#include "run/RunFixture.h"

#include <set>

namespace brisvale::test {
namespace {

using WorldTest = RunFixture;

TEST_F(WorldTest, TheAutopilotPassesAThousandMetresOnMostSeeds) {
    constexpr int SEEDS = 5;
    services.PRE_GENERATION = 2000;
    int passed = 0;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        // Reseeded before the start, so that each round draws its world from its own seed. One of
        // the five may fail.
        random = SeededRandom(seed);
        start();
        Autopilot pilot;
        passed += play(pilot, [&] { return runner().distanceCount() >= 1000; }) ? 1 : 0;
    }
    EXPECT_GE(passed, SEEDS - 1);
}

TEST_F(WorldTest, TheSameSeedAndGesturesGiveTheSameRun) {
    const auto run = [&] {
        build();
        // The seed is set after the build, so numbers drawn while building cannot shift the
        // sequence. The condition below is never true, which makes play run to its limit of 30
        // both times.
        random = SeededRandom(7);
        field().generateMap(false, true, true);
        host->startGame(false, false, true);
        Autopilot pilot;
        play(
            pilot, [] { return false; }, 30);
        return std::tuple(runner().distanceCount(), runner().coinCount(), feet(), map().pieces().view().size());
    };
    EXPECT_EQ(run(), run());
}

// The generator spaces a chain by its own formula, so this is what ties the cannon's hit box to the flight.
TEST_F(WorldTest, ACannonChainCarriesARunnerWhoDoesNothingToItsGlider) {
    for (const int metres : {450, 3000, 8000}) {
        build();
        // Any world will do, as long as it is bare floor.
        services.PRE_GENERATION = 10'000;
        services.random.addRndNumbers(std::vector<int>(5000, 99));
        field().generateMap(false, true, false);
        runUntil([&] { return map().feed() != nullptr; });
        host->startGame(false, false, false);
        // The condition itself moves the run on by a frame of 400 at each check, which brings even
        // 8000 metres within reach of the limit.
        runUntil(
            [&] {
                frame(400);
                return runner().distanceCount() >= metres;
            },
            1e6);

        // The gaps grow with the distance. At 450 metres the integer division gives 67, so the
        // platforms stand at 2200, 4724, 7148 and 10072, and the glider at 10483. At 8000 metres
        // each gap is 1200 wider.
        const int widening = metres * 15 / 100;
        place(ElementKind::TRAMPOLIN, 1500);
        int x = 1500 + 700;
        for (const auto& [row, gap] : {std::pair{300, 1500}, {650, 1400}, {650, 1900}}) {
            placePlatform(x, row, 1, 1);
            place(ElementKind::CANON, x + 957 - services.config.integer("Canon_WIDTH"), row);
            x += 957 + gap + widening;
        }
        placePlatform(x, 650, 1, 2);
        place(ElementKind::GLIDER, x + 411, 650);
        EXPECT_TRUE(runUntil([&] { return runner().gliderCollected(); }, 12'000)) << metres;
        EXPECT_EQ(runner().canonCount(), 3) << metres;
    }
}

TEST_F(WorldTest, BeyondTenThousandMetresTheWorldRepeatsFromTheFourthTrophy) {
    services.PRE_GENERATION = 10'000;
    start();
    std::vector<int> trophies;
    const std::size_t records = map().feed()->queues().floors.size() + map().feed()->queues().elements.size();
    while (map().feed()->replays() < 2) {
        map().moveMap(-150, -150);
        // The newest element stays at the back over several moves, so a trophy is noted only when
        // its value differs from the last one noted.
        const auto& elements = map().pieces().elements();
        if (!elements.empty() && elements.back()->type() == ElementKind::POKAL &&
            (trophies.empty() || trophies.back() != elements.back()->value())) {
            trophies.push_back(elements.back()->value());
        }
        const auto& floors = map().pieces().floors();
        // Only a MIDDLE piece has to begin exactly where the piece before it ends.
        if (floors.size() > 1 && floors.back()->position() == Floor::MIDDLE) {
            ASSERT_EQ(floors.back()->x(), floors[floors.size() - 2]->right()) << "a seam in the floor";
        }
    }
    // Values rise during the first pass, so the first drop marks where the repeat begins. The
    // repeat must equal the first pass without its first four values.
    const auto repeat = std::ranges::is_sorted_until(trophies);
    ASSERT_NE(repeat, trophies.end());
    EXPECT_EQ(trophies.front(), 500);
    EXPECT_EQ(std::vector(repeat, trophies.end()), std::vector(trophies.begin() + 4, repeat));

    endRun();
    // Drains the pool after the run. A failed insert would mean that one record was handed back
    // twice, and a smaller total that one was lost.
    std::set<PartPtr> pooled;
    while (services.records->idleCount() > 0) {
        EXPECT_TRUE(pooled.insert(services.records->getTilePartToAdd()).second);
    }
    EXPECT_EQ(pooled.size(), records);
}

// Cannon chains run ahead of the floor, so one may straddle the world's end or the start of its loop.
TEST_F(WorldTest, TheFloorStaysWholeWhereAChainMeetsTheReplay) {
    build();
    map().generateNewTile();
    LivePieces& pieces = map().pieces();
    PartQueues queues;
    const auto add = [](PartQueue& queue, ElementKind kind, int x) {
        queue.add(std::make_shared<TilePartToAdd>(
            TilePartToAdd{.elementType = kind, .x = x, .type = 1, .position = Floor::MIDDLE, .size = 1}));
    };
    // The floors follow each other in steps of 2450, at 0, 2450 and 4900. The platform at 3200
    // comes right after the loop mark, so each replay opens with a chain piece that lies ahead of
    // the next floor.
    add(queues.floors, ElementKind::FLOOR, 0);
    add(queues.floors, ElementKind::FLOOR, 2450);
    queues.floors.markLoopStart();
    add(queues.floors, ElementKind::PLATFORM, 3200);
    add(queues.floors, ElementKind::FLOOR, 4900);
    add(queues.elements, ElementKind::COIN, 12'000);

    PartFeed feed(std::move(queues), *services.records, pieces, pieces.floorEnd());
    const int width = scene().stageWidth();
    for (int frames = 0; frames < 2000; ++frames) {
        feed.feed(width);
        // The feed's origin and the pieces move by the same 30, or new floors would be laid away
        // from the old ones.
        feed.moveOrigin(-30);
        pieces.scroll(-30, -30, width);
        const auto& floors = pieces.floors();
        ASSERT_GE(pieces.floorEnd(), width) << frames;
        ASSERT_TRUE(floors.size() == 1 || floors.back()->x() == floors[floors.size() - 2]->right()) << frames;
    }
    EXPECT_GE(feed.replays(), 2);
}

TEST_F(WorldTest, TheGeneratedWorldJoinsTheOpeningFloorOnePieceAFrame) {
    services.PRE_GENERATION = 3000;
    build();
    field().generateMap(false, true, true);
    EXPECT_NEAR(map().generatedRatio(), 0.35, 0.05);
    field().generateMap(true, true, true);
    // The opening floor still ends at 9800, so the second call added nothing.
    EXPECT_EQ(map().pieces().floorEnd(), 4 * 2450) << "only the first start counts";
    runUntil([&] { return map().generatedRatio() >= 1; });

    // The floor's end goes from 9800 to 1800, leaving one opening piece on the map. This move lays
    // nothing new. The empty move after it lays a single generated piece, which begins at 1800.
    map().moveMap(-8000, -8000);
    EXPECT_EQ(map().pieces().floors().size(), 1U);
    map().moveMap(0, 0);
    EXPECT_EQ(map().pieces().floors().back()->x(), 1800);
    EXPECT_THAT(map().pieces().elements(), testing::IsEmpty());
}

TEST_F(WorldTest, ATileSetStartsBehindAnEndPieceAndSkipsWhatItCannotLay) {
    files.substitute("tileSet/Tutorial_TileSet_0.xml", R"(<tileSet>
        <object type="Lvl1_Floor2_3" xPos="0" yPos="5"/><object type="Placeholder"/><object type="Canon"/>
        <object type="Coin" xPos="146.05" yPos="964.95"/></tileSet>)");
    build();
    map().generateNewTile();
    map().generateNewTile();
    std::vector<std::string> laid;
    for (const PieceView& piece : map().pieces().view()) {
        laid.push_back(fmt::format("{} {} {}", kindName(piece.kind), piece.box.x, piece.box.y));
    }
    // The first set lies at 0, its end piece at 720, and the second set starts at 1340, so its
    // coin is at 1340 + 146 = 1486. Fractions are cut off, not rounded: 964.95 becomes 964. The
    // placeholder and the cannon leave no trace.
    EXPECT_THAT(laid, testing::ElementsAre("FLOOR 0 1380", "FLOOR 720 1380", "FLOOR 1340 1380", "COIN 146 964",
                                           "COIN 1486 964"));
}

TEST_F(WorldTest, AWidthThatMakesNoSenseIsNamed) {
    build();
    services.config.FLOORS.set("Lvl1_Floor2_2", {.width = 0});
    EXPECT_THAT([&] { field().generateMap(false, true, true); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Lvl1_Floor2_2")));
}

} // namespace
} // namespace brisvale::test
