/*
 * Plays finished runs into the result screen and checks, on virtual time, what it shows, submits
 * and credits. `finishRun` writes the values of a run and opens the screen; `pass` or `runUntil`
 * then moves time along, and the tests read the text fields, the recorded requests and the club
 * gains collected since `SetUp`. The run is submitted before the count-up, while club points and
 * fame progress follow only at its end, so the order of passes and checks matters.
 */
#include "screens/BasicScreen.h"
#include "screens/MenuGame.h"

namespace brisvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ResultScreenTest : public MenuTest {
protected:
    void SetUp() override {
        enter();
        _gains = display.classic().on(ClubAddScoreEvent::SCOREADD, [this](const ClubAddScoreEvent& gain) {
            gains.push_back(fmt::format("club {} +{}", gain.club, gain.scoreAdd));
        });
    }

    // The values are set after the change to the main screen and before the result screen opens,
    // which shows them. Passing through the main screen also lets a test finish several runs in a
    // row.
    void finishRun(int distance, int stunts, int coins) {
        go(GameContainer::GAME_MAINSCREEN);
        services.data.meDistance = distance;
        services.data.meStunts = stunts;
        services.data.mePoints = coins;
        host->gotoScreen(GameContainer::GAME_RESULTSCREEN);
    }

    std::string shown(std::string_view part) const { return host->currentScreen()->part<TextField>(part)->text(); }
    Lines counters() const { return {shown("meDistance"), shown("meStunts"), shown("mePoints"), shown("totalTxt")}; }
    bool recordMarked() const { return host->currentScreen()->part<LayoutClip>("recordeMark_en")->currentFrame() > 1; }
    std::size_t submissions() const { return service.requestsTo("/result").size(); }

    Lines gains;

private:
    // Declared after `gains` and so destroyed before it, while the list that the listener appends
    // to still exists.
    Handle _gains;
};

TEST_F(ResultScreenTest, ARecordRunIsSubmittedMarkedAndCountedIntoTheClub) {
    finishRun(200, 20, 30);
    EXPECT_EQ(shown("mainScreenTxt"), "200m");
    EXPECT_EQ(shown("lastBestTxt"), "0m");
    EXPECT_EQ(storage.store("lastRecord").get("record"), Value(200));
    EXPECT_EQ(progress("run1000"), 200);
    EXPECT_EQ(progress("taunt"), 20);

    pass(1900);
    EXPECT_THAT(service.requestsTo("/result"), ElementsAre(testing::HasSubstr("distance=200&fame=250")));
    EXPECT_FALSE(recordMarked());
    pass(2000);
    EXPECT_TRUE(recordMarked());
    EXPECT_THAT(counters(), ElementsAre("200", "20", "30", "0"));
    // After 5000 ms in all the count is under way: the total is near 175 of 200 + 20 + 30 = 250,
    // and the club has gained nothing yet.
    pass(1100);
    EXPECT_NEAR(std::stoi(shown("totalTxt")), 175, 3);
    EXPECT_THAT(gains, testing::IsEmpty());
    pass(3000);
    EXPECT_THAT(counters(), ElementsAre("0", "0", "0", "250"));
    EXPECT_THAT(gains, ElementsAre("club 4 +250"));
    // Club 4 has 600 points in the scripted service, and 600 + 250 = 850.
    EXPECT_THAT(texts(), Contains("850"));
    EXPECT_EQ(progress("fame25000"), 250);
}

TEST_F(ResultScreenTest, ValuesOfZeroTakeNoTimeAndEqualsAreNoRecord) {
    struct Case {
        int distance;
        int stunts;
        int coins;
        double doneAfterMs;
    };
    storage.store("lastRecord").save("record", 100);
    for (const Case& each : {Case{100, 10, 0, 4600}, Case{0, 10, 5, 3700}, Case{0, 0, 0, 2000}}) {
        // Otherwise `runUntil` would end at once on the gain of the previous case. Even the run of
        // three zeros must report a gain.
        gains.clear();
        finishRun(each.distance, each.stunts, each.coins);
        const double start = scheduler.now();
        ASSERT_TRUE(runUntil([this] { return !gains.empty(); }));
        EXPECT_NEAR(scheduler.now() - start, each.doneAfterMs, 60);
        EXPECT_EQ(shown("totalTxt"), std::to_string(each.distance + each.stunts + each.coins));
        EXPECT_EQ(shown("lastBestTxt"), "100m");
        EXPECT_FALSE(recordMarked());
    }
}

TEST_F(ResultScreenTest, LeavingEarlyEndsTheCountUp) {
    finishRun(200, 0, 0);
    pass(4500);
    press("BtnMainMenu_ResultScreen");
    const int ticks = audio.timesPlayed("Snd_Counter");
    pass(5000);
    EXPECT_EQ(host->state(), GameContainer::GAME_MAINSCREEN);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(audio.timesPlayed("Snd_Counter"), ticks);
    EXPECT_THAT(gains, testing::IsEmpty());
    EXPECT_EQ(progress("fame25000"), 0);
}

TEST_F(ResultScreenTest, TheFirstShareOfADayCreditsTheFameAgain) {
    const auto creditsOfASharedRun = [this] {
        const std::size_t before = submissions();
        finishRun(200, 20, 30);
        press("share");
        press("socialCancel");
        press("share");
        press("socialShare");
        EXPECT_FALSE(visible("share")->isControl());
        return submissions() - before;
    };
    // One submission for the run and one for the share, with none for the cancelled dialog. The
    // second run of the same day gets only its own.
    EXPECT_EQ(creditsOfASharedRun(), 2U);
    EXPECT_THAT(texts(), Contains("+250"));
    EXPECT_EQ(creditsOfASharedRun(), 1U);
    EXPECT_THAT(texts(), Contains(kit.texts.getText("TXT_SHARE_BONUS_INACTIVE")));
    clock.setEpochMs(clock.epochMs() + std::int64_t{24} * 3600 * 1000);
    EXPECT_EQ(creditsOfASharedRun(), 2U);
}

} // namespace
} // namespace brisvale::test
