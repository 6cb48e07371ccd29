/*
 * Runs the whole play field on simulated frames and checks what surrounds the runner: the
 * container that sets up the scene, the HUD, the boost hint, the countdown and the clearing up
 * after a run. The tests move time on with frames(), pass() and runUntil(), then look nodes up by
 * name in the scene tree to read their text, width or alpha. The fixture's state carries over
 * within a test, so a second start or ending works on what the first one left.
 */
#include "platform/display/TextField.h"
#include "players/TutorialPlayer.h"
#include "run/RunFixture.h"
#include "run/hud/GameUIScene.h"

namespace brisvale::test {
namespace {

// Searches depth first, a node before its children, so the first match in that order wins when
// names repeat. Gives null if there is none.
Node* findNode(Node& root, std::string_view name) {
    if (root.name() == name) {
        return &root;
    }
    for (const NodePtr& child : root.children()) {
        if (Node* found = findNode(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

class PlayFieldTest : public RunFixture {
protected:
    // The name must exist in the scene, as the result is dereferenced unchecked.
    Node& node(std::string_view name) { return *findNode(scene(), name); }
    // Throws std::bad_cast if the node of that name is not a TextField.
    std::string text(std::string_view name) { return dynamic_cast<TextField&>(node(name)).text(); }
};

TEST(PlayFieldContainer, TheFirstSizesTheSceneAndChoosesTheAtlases) {
    struct Case {
        DeviceFacts device;
        int stageWidth;
        std::string atlases;
    };
    // The longer side of the screen counts as its width, and the stage widths fit a height of
    // 1536: 800 x 480 gives 800 * 1536 / 480 = 2560, and the upright 1536 x 2048 gives 2048.
    const Case cases[] = {
        {{.screenWidth = 1536, .screenHeight = 2048}, 2048, "TextureAtlasList_mobile.xml"},
        {{.screenWidth = 800, .screenHeight = 480}, 2560, "TextureAtlasList_mobile.xml"},
        {{.screenWidth = 480, .screenHeight = 320}, 2304, "TextureAtlasList_LowRes.xml"},
        {{.operatingSystem = "an iPhone3,1"}, 2730, "TextureAtlasList_LowRes.xml"},
    };
    for (const Case& each : cases) {
        TestRun run({.device = each.device});
        run.services.autoLoad = false;
        int readyCalls = 0;
        run.display.classic().add<PlayFieldContainer>([&] { ++readyCalls; });
        // Adds 10 and not 1, so that the sum tells which container became ready: 1 is the first
        // alone, 11 would be both.
        run.display.classic().add<PlayFieldContainer>([&] { readyCalls += 10; });
        run.frames(2);
        EXPECT_EQ(readyCalls, 1);
        EXPECT_EQ(run.scene().stageWidth(), each.stageWidth);
        EXPECT_EQ(run.services.config.TEXTUREATLASLIST, each.atlases);
    }
}

TEST_F(PlayFieldTest, NothingOfARunOutlivesIt) {
    const std::pair<std::string, std::function<void()>> endings[] = {
        {"before it is built", [&] { host = display.classic().add<PlayFieldContainer>(); }},
        {"while the world is generated",
         [&] {
             services.PRE_GENERATION = 3000;
             build();
             // Nothing waits for the generation here, so the run is ended in the middle of it.
             field().generateMap(false, true, true);
         }},
        {"in a wait of the tutorial",
         [&] {
             start(true);
             TutorialPlayer player;
             play(player, [&] { return player.lessons().size() > 1 && scheduler.timerCount() > 0; });
         }},
        {"with an enemy about and the hint armed",
         [&] {
             startOnBareFloor();
             services.random.addRndNumbers({0, 1, 2});
             place(ElementKind::ENEMY, 2000);
             fillBoostBar();
             frames(3);
             EXPECT_TRUE(audio.looping("Snd_Enemy_Steward"));
         }},
        {"after a death, about to resume",
         [&] {
             startOnBareFloor();
             runner().diedByCollision();
             runUntil([&] { return scheduler.timerCount() > 0; });
             runner().pause(true);
             runner().unPause(false);
         }},
    };
    // What loading and the menu layer create stays for good, so it has to exist before the first
    // census or it would count as left over.
    load();
    PlayField::menuLayer().add<Node>();
    frames(3);
    const auto census = [&] {
        return std::tuple(Census<Node>::count(), Census<ListenerList::Listener>::count(), scheduler.timerCount());
    };
    const auto before = census();
    // All endings share one fixture, so each run also starts on what the one before has left
    // behind.
    for (const auto& [moment, reach] : endings) {
        reach();
        endRun();
        EXPECT_EQ(census(), before) << moment;
        EXPECT_TRUE(scene().started()) << moment;
        EXPECT_FALSE(audio.playing("Snd_Enemy_Steward")) << moment;
        // The enemy case queues draws by hand, and none may reach the next run.
        EXPECT_THAT(services.random.rndNumberVec(), testing::IsEmpty()) << moment;
        // Time for late timers to fire, which must not bring a runner back.
        pass(300);
        EXPECT_EQ(field().runner(), nullptr) << moment;
    }
}

TEST_F(PlayFieldTest, TheHudFollowsTheRunnerAndTheTutorial) {
    startOnBareFloor();
    EXPECT_EQ(text("distance"), "00000m");
    EXPECT_EQ(node("boostFill").width(), 0);
    runner().collectBoost();
    runner().collectCoin();
    runUntil([&] { return runner().distanceCount() == 12; });
    frames(1);
    EXPECT_EQ(text("distance"), "00012m");
    EXPECT_EQ(text("points"), "10");
    // One boost of the three that fill the bar.
    EXPECT_EQ(node("boostFill").width(), services.assets.requireTexture("boostBarFill")->width / 3);
    EXPECT_FALSE(node("tutorial").visible());

    start(true);
    runUntil([&] { return map().tutorialManager().showTutorial() == "collectCoins"; });
    frames(1);
    EXPECT_TRUE(node("points").visible());
    EXPECT_FALSE(node("distance").visible() || node("boostBar").visible());
    // Holding the pointer keeps the old node alive, so a rebuilt one could not get the same
    // address and pass for it.
    const NodePtr popupText = node("tutorial").children().at(0);
    frames(5);
    EXPECT_TRUE(node("tutorial").visible());
    EXPECT_EQ(node("tutorial").children().at(0), popupText) << "an unchanged label is built once";
}

TEST_F(PlayFieldTest, TheBoostHintBlinksUntilTheFirstBoost) {
    startOnBareFloor();
    runner().tutorialPause();
    fillBoostBar();
    // The times add up: hidden at 7.9 seconds, shown at 8.4 and 11.9, hidden at 12.4 and shown
    // again at 16.4.
    for (const auto& [ms, alpha] : {std::pair{7900, 0}, {500, 1}, {3500, 1}, {500, 0}, {4000, 1}}) {
        pass(ms);
        EXPECT_EQ(node("boostHint").alpha(), alpha) << clock.now();
    }
    perform(Gesture::SwipeRight);
    frames(1);
    fillBoostBar();
    // 13 seconds are well past the 8 after which the hint first came, so a hint that was still
    // armed would show.
    EXPECT_FALSE(runUntil([&] { return node("boostHint").alpha() > 0; }, 13'000));
}

TEST_F(PlayFieldTest, ACountdownSetsOffARunnerWhoIsLeftStanding) {
    build();
    field().generateMap(false, true, true);
    host->startGame(false, true, true);
    // Nobody taps in this test. After nine seconds the countdown has been heard in full and he
    // still stands; the start that follows must come by itself.
    pass(9000);
    EXPECT_EQ(audio.timesPlayed("Snd_Countdown"), 3);
    EXPECT_EQ(audio.timesPlayed("Snd_GO"), 1);
    EXPECT_FALSE(runner().running());
    await(Runner::PLAYER_START_RUNNING);
    EXPECT_TRUE(runner().running());
    EXPECT_EQ(map().tutorialManager().showTutorial(), "");
}

} // namespace
} // namespace brisvale::test
