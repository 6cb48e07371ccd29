/*
 * Tests the intro that comes before a run: when its sounds start, and what is left of it after a
 * skip, a change of screen or a spell in the background. The tests start it through the driver,
 * let frames pass, and ask the silent audio what has played or still plays.
 */
#include "app/GameTest.h"
#include "platform/core/Numbers.h"

namespace brisvale::test {
namespace {

using Intro = GameTest;

TEST_F(Intro, ItsSoundsKeepToTheTimetable) {
    struct Cue {
        // Measured from the start of the intro. count is the running total and not the plays of
        // this cue alone: the second Blink cue expects the total to go from 3 to 4.
        double seconds;
        std::string_view sound;
        int count = 1;
    };
    startIntro();
    EXPECT_FALSE(audio.playing("MainMusic"));
    EXPECT_TRUE(audio.looping("Snd_Tucan_Walk"));

    // Each step may end up to a frame late, and the next begins only then.
    constexpr int SLACK = 4;
    int frame = 0;
    // Moves to an absolute frame: exchange stores the target and yields the old position, so only
    // the difference is run. The target must not lie behind the current frame.
    const auto goTo = [&](int wanted) { driver.frames(wanted - std::exchange(frame, wanted)); };
    for (const Cue& cue :
         {Cue{3.4, "Snd_Tucan_Blink"}, Cue{5.2, "Snd_Tucan_Blink", 4}, Cue{5.9, "Snd_Tucan_Attend"},
          Cue{7.4, "Snd_Tucan_LookLeft"}, Cue{7.77, "Snd_Tucan_JumpAndLove"}, Cue{8.87, "Snd_Tucan_Steal"},
          Cue{9.6, "Snd_Meute_Attack"}, Cue{10.18, "Snd_Tucan_Turn"}, Cue{10.68, "Snd_Tucan_Run"}}) {
        // For the cue at 3.4 s, frame 204, the sound must still be missing at frame 202 and must
        // have played by frame 208.
        goTo(toInt(cue.seconds * SECOND) - 2);
        EXPECT_EQ(audio.timesPlayed(cue.sound), cue.count - 1) << cue.sound;
        goTo(frame + 2 + SLACK);
        EXPECT_EQ(audio.timesPlayed(cue.sound), cue.count) << cue.sound;
    }
    EXPECT_FALSE(audio.playing("Snd_Tucan_Walk"));
    EXPECT_TRUE(audio.looping("Snd_Atmo"));

    goTo(20 * SECOND);
    EXPECT_FALSE(audio.playing("Snd_Atmo"));
    EXPECT_TRUE(audio.looping("MainMusic"));
}

TEST_F(Intro, NothingOfItIsHeardOrSeenAfterASkipOrAChangeOfScreen) {
    for (const bool skip : {true, false}) {
        startIntro();
        driver.frames(SECOND);
        if (skip) {
            driver.press("BtnSkip_GameScreen");
        } else {
            host().gotoMainMenu();
        }
        EXPECT_FALSE(audio.playing("Snd_Tucan_Walk"));
        EXPECT_FALSE(audio.playing("Snd_Atmo"));
        EXPECT_TRUE(audio.looping("MainMusic"));
        // One child is what the scene keeps without the intro.
        EXPECT_EQ(display.scene().numChildren(), 1);
        // With the second already run this reaches 5 s, past the first Blink at 3.4 s, so a timer
        // that outlived the intro would be heard.
        driver.frames(4 * SECOND);
        EXPECT_EQ(audio.timesPlayed("Snd_Tucan_Blink"), 0);
        // After the skip the game is still in a run; the next pass has to start from the menu.
        host().gotoMainMenu();
    }
}

TEST_F(Intro, EndedByTheBackgroundItLeavesTheMusicOff) {
    startIntro();
    driver.setActive(false);
    EXPECT_EQ(driver.state().phase, "paused");
    EXPECT_FALSE(audio.playing("MainMusic"));
}

TEST_F(Intro, CutShortBeforeTheTutorialItLeavesNoPlaceholderHint) {
    host().gotoScreen(GameContainer::GAME_TUTORIAL);
    ASSERT_TRUE(driver.runUntil([](const drive::GameState& state) { return state.phase == "intro"; }));
    driver.setActive(false);
    driver.setActive(true);
    driver.frames(SECOND);
    // Asserted first, because the missing hint proves something only once the tutorial has reached
    // this step.
    ASSERT_EQ(driver.state().tutorial, "start");
    EXPECT_FALSE(driver.state().shows("Testtutorial: start"));
}

TEST_F(Intro, LeavingAPausedRunBringsBackSceneAndSound) {
    startIntro();
    driver.press("BtnSkip_GameScreen");
    driver.press("BtnPause_GameScreen");
    EXPECT_FALSE(audio.playing("MainMusic"));
    // Left without resuming, so leaving itself has to undo what the pause did.
    host().gotoMainMenu();
    EXPECT_TRUE(offers("quickStart"));
    EXPECT_TRUE(audio.playing("MainMusic"));
}

} // namespace
} // namespace brisvale::test
