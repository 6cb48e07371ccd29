/*
 * Plays the tutorial through a scripted player at three screen widths, and also drives its manager
 * directly. A played run goes on until the manager reports it is done or the limit of 120 is
 * reached. What was taught is then read from the player's list of lessons, and what was counted
 * from the runner.
 */
#include "players/TutorialPlayer.h"
#include "run/RunFixture.h"

namespace brisvale::test {
namespace {

class TutorialOnScreen : public RunFixture, public testing::WithParamInterface<int> {
protected:
    TutorialOnScreen() : RunFixture({.device = {.screenWidth = GetParam(), .screenHeight = 720}}) {}
};

TEST_P(TutorialOnScreen, IsFinishedByDoingWhatItSays) {
    start(true);
    // A reference to the running counter, taken before play begins, so it shows the final count
    // when it is read below.
    const int& ends = count(TutorialManager::TUTORIAL_END);
    TutorialPlayer player;
    ASSERT_TRUE(play(
        player, [&] { return map().tutorialManager().done(); }, 120));
    std::vector<std::string> lessons = player.lessons();
    std::erase(lessons, "start");
    EXPECT_THAT(lessons, testing::ElementsAre("collectCoins", "Jump", "Jump", "doubleJump", "jumpDown", "collectBoost",
                                              "boost", "dashThrough", "special2", "special1", "end"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(runner().distanceCount(), 0);
    EXPECT_EQ(runner().coinCount(), 0);

    // The generated world follows without a gap, and now the distance counts.
    pass(8000);
    EXPECT_FALSE(runner().died());
    EXPECT_GT(runner().distanceCount(), 55);
    EXPECT_TRUE(services.gates.jumpDownActive && services.hud.showDistance);
}

INSTANTIATE_TEST_SUITE_P(From4To3To20To9, TutorialOnScreen, testing::Values(960, 1280, 1600));

using TutorialTest = RunFixture;

TEST_F(TutorialTest, OpensWithShortFloorsAndRepeatsTheCoinsUntilOneIsTaken) {
    build();
    TutorialManager& tutorial = map().tutorialManager();
    // Each turn asks for the tile first and the label second. The coin tile 3 keeps coming back
    // because no coin is taken here.
    const std::pair<int, std::string> requests[] = {{2, "start"},        {1, "start"},        {1, ""},
                                                    {3, "collectCoins"}, {3, "collectCoins"}, {3, "collectCoins"}};
    for (const auto& [tile, label] : requests) {
        EXPECT_EQ(tutorial.nextTutorialTile(), tile);
        EXPECT_EQ(tutorial.showTutorial(), label);
    }
    tutorial.noTutorial();
    tutorial.setShowTutorial("boost");
    EXPECT_EQ(tutorial.showTutorial(), "");
}

TEST_F(TutorialTest, AMoveIsRefusedUntilItsLessonAndTheLessonWaits) {
    start(true);
    const int& jumps = count(Runner::PLAYER_JUMP);
    // Taps until the label turns to "Jump", but not in the check that first sees it. The jump
    // count of 0 therefore proves that the earlier taps were refused, and the unchanged label
    // after ten seconds that the lesson waits.
    ASSERT_TRUE(runUntil([&] {
        const bool taught = map().tutorialManager().showTutorial() == "Jump";
        if (!taught) {
            perform(Gesture::Tap);
        }
        return taught;
    }));
    pass(10'000);
    EXPECT_EQ(jumps, 0);
    EXPECT_EQ(map().tutorialManager().showTutorial(), "Jump");
}

TEST_F(TutorialTest, WithoutStuntsItEndsAfterTheDash) {
    Runner::noSpecials();
    start(true);
    TutorialPlayer player;
    ASSERT_TRUE(play(
        player, [&] { return map().tutorialManager().done(); }, 120));
    EXPECT_EQ(player.lessons().back(), "dashThrough");
}

} // namespace
} // namespace brisvale::test
