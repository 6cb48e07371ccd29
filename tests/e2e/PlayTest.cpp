/*
 * Plays the game from outside, as a player would, and checks what the screens, the reported state
 * and the saved data say. A DrivenGame runs on a data home; tests steer it by pressing named
 * controls and asking for a counted number of frames. A further DrivenGame on the same home stands
 * for a restart, and the blocks around them end one game before the next begins. Tests on the Play
 * fixture start with the tutorial behind them, while the FirstStart tests use an untouched home.
 */
#include "e2e/DrivenGame.h"
#include "platform/storage/Storage.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using testing::HasSubstr;

// Frames in one second of game time: the interstitial test waits 160 and then 20 times this to
// fill its three minutes.
constexpr int SECOND = 60;
// The club that pickFirstClub() is expected to land on; the rankings and the restart are checked
// for this name.
const std::string CLUB = "Atlético Papaya";

/// Lets the result screen count up, and reads the total.
std::string countedFame(DrivenGame& game) {
    // The number is still climbing when the screen appears, so it is read only after 600 frames
    // and a settle.
    game.waitUntilAt("result");
    game.frames(10 * SECOND);
    game.send("settle");
    return game.textAfter("Fame");
}

/// A data home whose player has been through the tutorial.
class Play : public testing::Test {
protected:
    // The body runs once home has been constructed, although that member is declared further down.
    Play() { markTutorialPlayed(home); }

    // Shared by all games that one test starts. It outlives them, since they are locals of the
    // test body.
    TemporaryFolder home;
};

// Stands outside the Play fixture, whose constructor would mark the tutorial as played.
TEST(FirstStart, LeadsThroughTheTutorialToTheResultAndTheRankings) {
    const TemporaryFolder home;
    DrivenGame game(home);
    EXPECT_EQ(game.place(), "launch");
    game.logIn("Ada");

    game.press("quickStart");
    EXPECT_EQ(game.place(), "main") << "a player without a club is offered one first";
    game.press("BtnOpenClubSelection");
    game.pickFirstClub();
    game.startRun("quickStart");
    game.followTheTutorial();

    // The numbers are read after the death, when the run adds nothing more. Fame is their plain
    // sum: a distance of 120 with 5 coins and 10 stunts has to count up to 135.
    game.waitFor(
        "the untended runner's death", [&] { return game.state()["runner"]["died"] == true; }, 300);
    const int distance = game.runner("distance");
    const int fame = distance + game.runner("coins") + game.runner("stunts");
    EXPECT_EQ(countedFame(game), std::to_string(fame));
    EXPECT_TRUE(game.shows(std::to_string(distance) + "m"));

    game.press("BtnMainMenu_ResultScreen");
    game.press("rankings");
    game.waitFor("the player's row", [&] { return game.shows("Ada"); });
    EXPECT_EQ(game.textAfter("Ada"), std::to_string(fame));
    EXPECT_EQ(game.textAfter(CLUB), std::to_string(fame));

    game.press("home");
    game.startRun("quickStart");
    game.frames(SECOND);
    EXPECT_GT(game.runner("distance"), 0) << "the second run is no tutorial";
}

TEST(FirstStart, ATutorialThatWasGivenUpComesAgain) {
    const TemporaryFolder home;
    DrivenGame game(home);
    game.logIn("Ada");
    game.startRun("quickStart");
    game.surrender();
    game.startRun("BtnPlayAgain_ResultScreen");
    game.waitFor("the first lesson", [&] { return game.state()["tutorial"] == "collectCoins"; });
}

TEST_F(Play, TheHelpScreenRepeatsTheTutorial) {
    DrivenGame game(home);
    game.logIn("Ada");
    game.press("settings");
    game.frames(SECOND);
    game.press("help");
    // The fixture has marked the tutorial as played, so a plain start would not show that this
    // button brings it back.
    game.startRun("BtnTutorial_HelptScreen");
    game.waitFor("the first lesson", [&] { return game.state()["tutorial"] == "collectCoins"; });
}

TEST_F(Play, ARestartKeepsLoginRecordSoundSettingAndAchievements) {
    std::string record;
    {
        DrivenGame game(home);
        game.logIn("Ada");
        game.press("chooseClub");
        game.pickFirstClub();
        game.press("settings");
        game.frames(SECOND);
        game.press("sound");
        game.press("settings");
        game.frames(SECOND);
        game.startRun("quickStart");
        game.frames(2 * SECOND);
        // Must match the result screen exactly, so no frames are asked for between this reading
        // and the surrender.
        record = std::to_string(game.runner("distance")) + "m";
        game.surrender();
        // An ASSERT, because the second half would otherwise compare against a wrong record.
        ASSERT_TRUE(game.shows(record));
    }
    {
        DrivenGame game(home);
        // There is no logIn() here: reaching the main screen without one shows that the login was
        // kept.
        game.waitUntilAt("main");
        game.waitFor("the player's club", [&] { return game.timesShown(CLUB) == 2; });
        EXPECT_TRUE(game.shows("Ada"));
        game.press("settings");
        game.frames(SECOND);
        EXPECT_TRUE(game.shows("Sound: off"));
        game.press("settings");
        game.frames(SECOND);
        game.startRun("quickStart");
        // Given up at once, so this run stays shorter than the first and must not replace the best
        // distance.
        game.surrender();
        EXPECT_EQ(game.textAfter("Best so far"), record);
    }
    // The second run saved all progress anew, from what the restart had read.
    EXPECT_THAT(Storage(home.path()).store("bris_achievements").get("progress").asText(), HasSubstr("chooseTeam:1"));
}

TEST_F(Play, PausesResumesAndSurrenders) {
    DrivenGame game(home);
    game.logIn("Ada");
    game.startRun("quickStart");

    // Each entry pairs the commands that pause with the button that resumes. The pause button also
    // works as a toggle, and going to the background twice must leave a single pause that one
    // press lifts.
    const std::vector<std::pair<std::vector<std::string>, std::string>> waysToPauseAndResume{
        {{"press BtnPause_GameScreen"}, "BtnUnPause_GameScreen"},
        {{"press BtnPause_GameScreen"}, "BtnPause_GameScreen"},
        {{"background", "frames 60", "foreground", "background", "foreground"}, "BtnUnPause_GameScreen"}};
    for (const auto& [pause, resume] : waysToPauseAndResume) {
        for (const std::string& command : pause) {
            game.send(command);
        }
        // Taken once the game is paused. Neither the tap nor the 1200 frames that follow may
        // change the runner or the pieces.
        const DrivenGame::Json frozen = game.state();
        game.send("tap 100 100");
        game.frames(20 * SECOND);
        EXPECT_EQ(game.place(), "paused");
        EXPECT_EQ(game.state()["runner"], frozen["runner"]);
        EXPECT_EQ(game.state()["pieces"], frozen["pieces"]);

        game.press(resume);
        game.frames(SECOND / 2);
        EXPECT_EQ(game.place(), "running");
        EXPECT_GT(game.runner("distance"), frozen["runner"]["distance"]);
    }

    const int distance = game.runner("distance");
    game.surrender();
    EXPECT_TRUE(game.shows(std::to_string(distance) + "m"));
}

TEST_F(Play, TheIntroPlaysOutOrIsSkipped) {
    DrivenGame game(home);
    game.logIn("Ada");
    game.press("quickStart");
    game.press("BtnPlayWithoutTeam");
    // A skip during loading must not be remembered either: the intro still has to last its 18
    // seconds below.
    game.press("BtnSkip_GameScreen");
    EXPECT_EQ(game.place(), "loading") << "there is nothing to skip yet";
    game.waitUntilAt("intro");
    // The intro ends between 1080 and 1200 frames after it is first seen, so a skip at 18 seconds
    // falls close to its end.
    game.frames(18 * SECOND);
    EXPECT_EQ(game.place(), "intro");
    EXPECT_FALSE(game.offers("BtnPause_GameScreen"));
    game.frames(2 * SECOND);
    EXPECT_EQ(game.place(), "running");
    EXPECT_FALSE(game.offers("BtnSkip_GameScreen"));

    // At the start, with the crowd in the picture, and when the world has scrolled past the point of a skip.
    for (const int seconds : {0, 11, 18}) {
        // Every pass starts and ends with a running game, which gives surrender() a run to end.
        game.surrender();
        game.press("BtnPlayAgain_ResultScreen");
        game.waitUntilAt("intro");
        game.frames(seconds * SECOND);
        game.press("BtnSkip_GameScreen");
        EXPECT_EQ(game.place(), "running");
        game.frames(SECOND);
        // y is his top edge and h his height, so the sum is the level of his feet, the same
        // wherever the skip fell.
        EXPECT_EQ(game.runner("y") + game.runner("h"), 1380) << "he has ground under his feet";
        EXPECT_GT(game.runner("distance"), 0);
    }
}

TEST_F(Play, GoingToTheBackgroundBeforeTheRunLeavesItPaused) {
    DrivenGame game(home);
    game.logIn("Ada");
    game.startRun("quickStart");

    for (const std::string phase : {"intro", "loading"}) {
        game.surrender();
        game.press("BtnPlayAgain_ResultScreen");
        // Waits for the runner as well as the place, because his distance is read below.
        game.waitFor(phase, [&] { return game.place() == phase && !game.state()["runner"].is_null(); });
        game.send("background");
        game.frames(SECOND);
        game.send("foreground");
        // Thirty seconds outlast the intro, which takes less than twenty, so without the pause he
        // would be running by now.
        game.frames(30 * SECOND);
        EXPECT_EQ(game.place(), "paused");
        EXPECT_EQ(game.runner("distance"), 0);
        game.press("BtnUnPause_GameScreen");
        game.frames(SECOND);
        EXPECT_GT(game.runner("distance"), 0);
    }
}

TEST_F(Play, APauseDuringTheDeathDoesNotFreezeTheResult) {
    DrivenGame game(home);
    game.logIn("Ada");
    game.startRun("quickStart");

    // Somewhere in this stretch the death's last half second runs out during the pause.
    for (int delay = 80; delay <= 130; delay += 10) {
        game.frames(SECOND);
        game.press("BtnPause_GameScreen");
        game.press("BtnSurrender_GameScreen");
        game.frames(delay);
        // Depending on the delay the run may already be over, so the pause and its release are
        // pressed only when they apply.
        if (game.offers("BtnPause_GameScreen")) {
            game.press("BtnPause_GameScreen");
        }
        game.frames(SECOND);
        if (game.place() == "paused") {
            game.press("BtnUnPause_GameScreen");
        }
        // countedFame() waits for the result first, so a freeze shows as a result that never comes
        // or a count stuck at zero.
        EXPECT_NE(countedFame(game), "0");
        game.startRun("BtnPlayAgain_ResultScreen");
    }
}

TEST_F(Play, SharingDoublesTheFameOnceADay) {
    const std::string offer = "Share this run and double its fame!";
    const auto runAndShare = [](DrivenGame& game, const std::string& button) {
        game.startRun(button);
        game.frames(2 * SECOND);
        game.surrender();
        // Read before sharing, because the callers need the fame without the bonus.
        const int fame = std::stoi(countedFame(game));
        game.press("share");
        game.press("socialShare");
        game.frames(SECOND);
        game.send("settle");
        return fame;
    };
    {
        DrivenGame game(home, {}, {"TZ=UTC"});
        game.logInThroughTheSocialNetwork("Ada");
        game.press("chooseClub");
        game.pickFirstClub();

        const int first = runAndShare(game, "quickStart");
        EXPECT_TRUE(game.shows("+" + std::to_string(first)));
        const int second = runAndShare(game, "BtnPlayAgain_ResultScreen");
        EXPECT_TRUE(game.shows("Your next share bonus comes tomorrow."));

        game.press("BtnMainMenu_ResultScreen");
        game.press("rankings");
        game.waitFor("the player's row", [&] { return game.shows("Ada"); });
        // The first run counts twice and the second once: 120 and 90 would make 330.
        EXPECT_EQ(game.textAfter("Ada"), std::to_string(2 * first + second));
    }
    // The virtual clock starts at noon UTC, when it is already tomorrow on the far side of the world.
    for (const auto& [zone, bonus] : {std::pair{"TZ=UTC", false}, {"TZ=FAR-14", true}}) {
        // POSIX zones reverse the sign, so FAR-14 is 14 hours ahead of UTC and noon becomes 02:00
        // of the next day. Neither pass shares, so the first cannot use up the bonus that the
        // second expects.
        DrivenGame game(home, {}, {zone});
        game.startRun("quickStart");
        game.surrender();
        EXPECT_EQ(game.shows(offer), bonus) << zone;
    }
}

TEST_F(Play, AnInterstitialPrecedesTheResultAtMostEveryThreeMinutes) {
    const std::string settings =
        home.write("ads.xml", "<settings><ads><placeholders>true</placeholders></ads></settings>");
    DrivenGame game(home, {"--settings", settings});
    game.logIn("Ada");
    game.startRun("quickStart");
    game.surrender();
    // The place reads none while the advertisement is up, and result only after it is closed.
    EXPECT_EQ(game.place(), "none");
    game.press("close");
    EXPECT_EQ(game.place(), "result");

    // Leaves 20 seconds of the three minutes for the next run to start and end, so its result must
    // come without an advertisement.
    game.frames(160 * SECOND);
    game.startRun("BtnPlayAgain_ResultScreen");
    game.surrender();
    EXPECT_EQ(game.place(), "result");

    // Now 160 and 20 seconds make the full 180. They count from the advertisement, not from the
    // last result, or this one would come too soon.
    game.frames(20 * SECOND);
    game.startRun("BtnPlayAgain_ResultScreen");
    game.surrender();
    EXPECT_EQ(game.place(), "none");
    game.press("close");
    EXPECT_EQ(game.place(), "result");
}

TEST_F(Play, TheBackKeyAsksBeforeLeavingButNotDuringLaunch) {
    DrivenGame game(home);
    game.waitFor("the login box", [&] { return game.offers("input"); });
    game.send("key back");
    EXPECT_FALSE(game.offers("btnConfirm"));

    game.logIn("Ada");
    game.send("key back");
    // The question takes the main screen's buttons out of reach until it is answered.
    EXPECT_FALSE(game.offers("quickStart"));
    game.press("btnNo");
    game.startRun("quickStart");
    game.send("key back");
    game.send("press btnConfirm");
    // Confirming has ended the program, so a further command gets no answer and throws.
    EXPECT_ANY_THROW(game.frames(1));
}

} // namespace
} // namespace brisvale::test
