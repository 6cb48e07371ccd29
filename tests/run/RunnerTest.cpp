/*
 * Drives the runner with gestures and placed elements, and checks his jumps, pick-ups, stunts,
 * pauses and deaths. Each test starts on bare floor, places what he is to meet, and lets frames
 * run until an event or a condition comes. Heights are y values that grow downwards: the floor is
 * 1380, the platform rows 1000, 650 and 300, and feet() is the bottom of his box. He covers about
 * 800 units a second, from which many of the distances below follow.
 */
#include "platform/core/Numbers.h"
#include "run/RunFixture.h"
#include "run/world/Meute.h"

namespace brisvale::test {
namespace {

using enum ElementKind;

class RunnerTest : public RunFixture {
protected:
    void SetUp() override {
        startOnBareFloor();
        frames(2);
    }

    /// Puts him on a long platform of that row.
    void standOn(int row) {
        // The platform has to be there before the frame runs, or nothing would hold him at that
        // height.
        placePlatform(0, row);
        runner().runnerAnimation().setBottom(row);
        frames(1);
    }

    // Waits for the death, then tries to disturb it with a second death and a swipe. Neither may
    // change the clip or the distance, and the death must still finish within four seconds. It
    // also works if he is dead already.
    void expectRunEndsBy(std::string_view deathClip) {
        ASSERT_TRUE(runUntil([&] { return runner().died(); }, 20'000));
        const double walked = runner().walked();
        runner().diedByCollision();
        perform(Gesture::SwipeLeft);
        EXPECT_TRUE(runUntil([&] { return runner().diedAnimationDone(); }, 4000));
        EXPECT_EQ(clip(), deathClip);
        EXPECT_EQ(runner().walked(), walked);
    }
};

TEST(Gestures, AreJudgedByTheirEnds) {
    // From 100 units on either axis a movement is a swipe, below that a tap. The longer axis gives
    // the direction, and at 150, 150 the vertical one wins the tie.
    const std::pair<Point, Gesture> cases[] = {
        {{99, -99}, Gesture::Tap},        {{100, 0}, Gesture::SwipeRight},  {{-100, 99}, Gesture::SwipeLeft},
        {{150, 150}, Gesture::SwipeDown}, {{-150, -150}, Gesture::SwipeUp},
    };
    for (const auto& [end, gesture] : cases) {
        EXPECT_EQ(TouchArea::gestureOf({0, 0}, end), gesture) << end.x << ", " << end.y;
    }
}

TEST_F(RunnerTest, AJumpRises406AndADoubleJump205More) {
    perform(Gesture::Tap);
    EXPECT_EQ(peak(), 406);
    EXPECT_EQ(feet(), 1380);

    perform(Gesture::Tap);
    await(Runner::PLAYER_START_FALLING);
    // The second jump is measured from the height where the first turns into a fall, so it is made
    // at the top.
    const double from = 1380 - feet();
    perform(Gesture::Tap);
    // Counts from here on, so whatever was announced before does not matter. Neither the third tap
    // nor the swipe down may have an effect now.
    const int& drops = count(Runner::PLAYER_JUMPDOWN);
    perform(Gesture::Tap);
    perform(Gesture::SwipeDown);
    EXPECT_EQ(peak() - from, 205);
    EXPECT_EQ(drops, 0) << "after a double jump nothing is heard until the landing";
}

TEST_F(RunnerTest, DistanceAndJumpsAreTheSameAtEveryFrameRate) {
    std::vector<double> distances;
    for (const int rate : {30, 60, 144}) {
        // A fresh start for each rate, so the three runs begin alike. Each lasts ten seconds, as
        // 10 * rate frames of 1000 / rate milliseconds.
        startOnBareFloor();
        perform(Gesture::Tap);
        double highest = 1380;
        for (int count = 0; count < 10 * rate; ++count) {
            frame(1000.0 / rate);
            highest = std::min(highest, feet());
        }
        EXPECT_EQ(highest, 1380 - 406) << rate;
        distances.push_back(runner().walked());
    }
    EXPECT_THAT(distances, testing::Each(testing::DoubleNear(8039.5, 1)));
}

TEST_F(RunnerTest, EveryPartOfTheScreenTakesTapsAndTwoThumbsMakeNoSwipe) {
    // With a full bar a swipe to the right would set off a boost, so a touch wrongly read as one
    // would not count as a jump.
    fillBoostBar();
    const int& jumps = count(Runner::PLAYER_JUMP);
    // The crowd, the boost bar, the distance, and the boost's hidden hint.
    for (const Point pixel : {Point{30, 600}, {100, 30}, {640, 30}, {640, 300}}) {
        tap(pixel);
        // Waits for the landing, so that the next tap is a new jump and not the second half of a
        // double one.
        peak();
    }
    EXPECT_EQ(jumps, 4);

    // The two fingers are 1000 pixels apart. If their positions were mixed up, lifting the first
    // would look like a long swipe; it must count as a tap.
    display.pointerDown({100, 400}, 1);
    display.pointerDown({1100, 400}, 2);
    display.pointerUp({100, 400}, 1);
    EXPECT_EQ(jumps, 5);
}

TEST_F(RunnerTest, PlatformsHoldFromAboveAndASwipeDownLeavesThem) {
    // 380 above the floor, just within the 406 of a single jump.
    placePlatform(0, 1000);
    perform(Gesture::Tap);
    peak();
    EXPECT_EQ(feet(), 1000);
    perform(Gesture::SwipeDown);
    peak();
    EXPECT_EQ(feet(), 1380);
    perform(Gesture::SwipeDown);
    peak();
    EXPECT_EQ(feet(), 1380) << "the floor is never passed";
}

TEST_F(RunnerTest, StuntsPayAtOnceAndOnlyTheFirstCostsGround) {
    const double lead = map().crowd()->lead(runner());
    perform(Gesture::SwipeUp);
    perform(Gesture::SwipeLeft);
    EXPECT_EQ(runner().stuntCount(), 10);
    ASSERT_TRUE(runUntil([&] { return clip() == RunnerAnimation::WALK; }));
    EXPECT_EQ(map().crowd()->lead(runner()), lead);

    const double walked = runner().walked();
    perform(Gesture::SwipeLeft);
    pass(300);
    EXPECT_EQ(runner().stuntCount(), 110);
    EXPECT_EQ(runner().walked(), walked);
    // The lead grows as the crowd comes closer. It was unchanged once the first stunt was over,
    // but this time he stands still for 300 ms while the crowd runs on: 0.3 * 800 = 240.
    EXPECT_NEAR(map().crowd()->lead(runner()), lead + 240, 15);
}

TEST_F(RunnerTest, ABoostNeedsAFullBarAndCarriesHimThroughEverything) {
    // Two of the three boosts a full bar needs, so the swipe to the right must do nothing.
    place(BOOST, 900, 1206);
    place(BOOST, 1000, 1206);
    pass(500);
    perform(Gesture::SwipeRight);
    EXPECT_FALSE(runner().boosting());

    place(BOOST, 800, 1206);
    place(BOOST, 800, 1206);
    frames(1);
    // Two and two would make four, but the count stops at three.
    EXPECT_EQ(runner().boostCount(), 3);
    for (const auto& [kind, x] :
         {std::pair{STOLPER, 1100}, {BLOCK, 1400}, {HOLE, 1700}, {TRAMPOLIN, 2200}, {ENEMY, 2900}}) {
        place(kind, x);
    }
    const double walked = runner().walked();
    perform(Gesture::SwipeRight);
    EXPECT_EQ(runner().boostCount(), 0);
    frames(60);
    EXPECT_NEAR(runner().walked() - walked, 2000, 5);
    // He never leaves the floor, so the trampoline in his way has not thrown him.
    EXPECT_EQ(peak(), 0);
    EXPECT_EQ(audio.timesPlayed("Snd_ObjectDestroyed"), 3);
    EXPECT_FALSE(runner().died());
}

TEST_F(RunnerTest, AStumbleHalvesHisSpeedAndAlwaysEnds) {
    place(STOLPER, 900);
    await(Runner::PLAYER_STUMBLE);
    perform(Gesture::Tap);
    const double walked = runner().walked();
    frames(15);
    // A quarter of a second at full speed would be 200 units. The tap during the stumble is
    // ignored, so his feet stay on the floor.
    EXPECT_NEAR(runner().walked() - walked, 100, 2);
    EXPECT_EQ(feet(), 1380);

    // A cannon takes the stumble's clip away before it has ended.
    runner().canonShot();
    // After the cannon he has to be able to jump again, although the stumble's clip never got to
    // its end.
    peak();
    perform(Gesture::Tap);
    EXPECT_EQ(peak(), 406);
}

TEST_F(RunnerTest, TrophiesPay500AndThen1000) {
    std::vector<int> points;
    // The coin in between adds its 10 and does not affect what the second trophy is worth.
    for (const ElementKind kind : {POKAL, COIN, POKAL}) {
        place(kind, 1000, 1150);
        await(Runner::PLAYER_COIN_COLLECT);
        points.push_back(runner().coinCount());
    }
    EXPECT_THAT(points, testing::ElementsAre(500, 510, 1510));
    pass(1000);
    EXPECT_EQ(runner().runnerAnimation().node()->numChildren(), 1) << "the floating points have gone";
}

TEST_F(RunnerTest, ATrampolineThrowsHimOntoTheTopRow) {
    place(TRAMPOLIN, 1000);
    // The top row is 1080 above the floor, far beyond any jump, so only the trampoline can bring
    // him there.
    placePlatform(1700, 300);
    await(Runner::PLAYER_JUMP_TRAMPOLIN);
    peak();
    EXPECT_EQ(feet(), 300);
}

TEST_F(RunnerTest, AGliderSinksSlowlyUntilATapLetsGo) {
    standOn(650);
    place(GLIDER, 3043, 650);
    ASSERT_TRUE(runUntil([&] { return runner().gliderCollected(); }));
    // Gives the glide time to settle before the sinking is measured, which is 150 units in 60
    // frames.
    pass(200);
    const double from = feet();
    frames(60);
    EXPECT_EQ(feet() - from, 150);
    EXPECT_EQ(clip(), RunnerAnimation::GLIDER);

    const double height = 1380 - feet();
    // The tap both lets go of the glider and starts a full jump from the height he has reached.
    perform(Gesture::Tap);
    EXPECT_EQ(peak(), height + 406);
}

TEST_F(RunnerTest, ABlockCanBeStoodOnAndKillsFromTheSide) {
    place(BLOCK, 1450);
    perform(Gesture::Tap);
    peak();
    // He has landed on the block, more than 180 above the floor. The next landing is the one after
    // he has run off its far end.
    EXPECT_LT(feet(), 1200);
    peak();
    ASSERT_FALSE(runner().died());

    place(BLOCK, 1200);
    expectRunEndsBy(RunnerAnimation::DIE_BY_COLLISION);
    EXPECT_EQ(audio.timesPlayed("Snd_ObjectHit"), 1);
}

TEST_F(RunnerTest, AHoleIsTheEndWhateverLiesBelow) {
    place(HOLE, 1000);
    ASSERT_TRUE(runUntil([&] { return runner().died(); }, 2000));
    EXPECT_EQ(box().y, 1180);
    expectRunEndsBy(RunnerAnimation::DIE_BY_FALL);
}

// A pit has no element to answer for it: he sinks a body's height below the floor, and that is the end.
TEST_F(RunnerTest, APitBetweenFloorsIsTheEndOnceHeHasSunkHisOwnHeight) {
    const auto& floors = map().pieces().floors();
    // Moving all floors but the first leaves a gap of 1500 behind it, with no HOLE element in it.
    for (std::size_t index = 1; index < floors.size(); ++index) {
        floors[index]->moveBy(1500);
    }
    const int& landings = count(Runner::PLAYER_LAND);
    double deepest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // Looks at the box only while he lives, because his death puts it at 1180.
            if (!runner().died()) {
                deepest = std::max(deepest, box().y);
            }
            return runner().died();
        },
        6000));
    // The box's y is its top edge. It has to pass the floor level, but not by more than his
    // height.
    EXPECT_LT(deepest, GameConfig::FLOORLEVEL + box().height);
    EXPECT_GT(deepest, GameConfig::FLOORLEVEL);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(box().y, 1180);
    expectRunEndsBy(RunnerAnimation::DIE_BY_FALL);
}

TEST_F(RunnerTest, TheCrowdCatchesAtALeadOf801OnTheFloorAnd1201Above) {
    Meute crowd(services.assets);
    const auto catches = [&](int lead, int height) {
        // Moving the crowd by a distance lowers its lead by as much, so this shift brings it to
        // the lead wanted: from 300 to 800 it is -500.
        const int shift = toInt(crowd.lead(runner())) - lead;
        crowd.move(shift, 0, &runner());
        runner().runnerAnimation().setBottom(height);
        return crowd.checkCollision(runner());
    };
    EXPECT_FALSE(catches(800, 1380));
    // Down to a height of 1330, 50 above the floor, the limit for the floor holds. From 1329 up to
    // 250 it takes a lead of 1201, and at 249 even 5000 does not catch him.
    EXPECT_TRUE(catches(801, 1330));
    EXPECT_FALSE(catches(1200, 1329));
    EXPECT_TRUE(catches(1201, 250));
    EXPECT_FALSE(catches(5000, 249));
}

TEST_F(RunnerTest, ShowingOffTooLongGetsHimCaught) {
    runUntil(
        [&] {
            // Swipes again each time the condition is tested, so he hardly gets to run and the
            // crowd closes in.
            perform(Gesture::SwipeLeft);
            return runner().died();
        },
        3000);
    expectRunEndsBy(RunnerAnimation::STUMBLE);
    EXPECT_EQ(audio.timesPlayed("Snd_DieByMeute"), 1);
}

TEST_F(RunnerTest, ARunEndsEvenIfHeIsCaughtWhileGliding) {
    runner().runnerAnimation().setBottom(600);
    runner().gotGlider();
    runner().dieByStumble();
    expectRunEndsBy(RunnerAnimation::STUMBLE);
}

TEST_F(RunnerTest, ASurrenderJustBeforeTheStartStillEndsTheRun) {
    // The death comes before the start on purpose: the start must not bring him back to life or
    // keep the death from finishing.
    runner().diedByCollision();
    runner().startRun(false);
    EXPECT_TRUE(runUntil([&] { return runner().diedAnimationDone(); }, 4000));
    EXPECT_EQ(runner().walked(), 0);
}

TEST_F(RunnerTest, APauseCostsNoGroundAndOutlastsAnEarlierResume) {
    const double walked = runner().walked();
    runner().pause(true);
    pass(1000);
    runner().unPause(false);
    pass(100);
    // Pauses again while the first resume is still waiting. That resume must be dropped, or it
    // would start the scene during the second that follows.
    runner().pause(true);
    pass(1000);
    EXPECT_FALSE(scene().started());

    runner().unPause(false);
    // A resume takes effect between 180 and 230 ms after the call, so he has not moved yet. Of the
    // 50 ms that follow he can run at most 40 units.
    pass(180);
    EXPECT_EQ(runner().walked(), walked);
    pass(50);
    EXPECT_THAT(runner().walked() - walked, testing::AllOf(testing::Gt(0), testing::Lt(50)));
}

TEST_F(RunnerTest, AClipIsNotRestartedWhileItShows) {
    RunnerAnimation& sprite = runner().runnerAnimation();
    sprite.play(RunnerAnimation::BOOST).setCurrentFrame(5);
    // Playing the clip that already shows keeps its frame and does not repeat its sound. Once
    // another clip has come between, it starts from frame 1.
    EXPECT_EQ(sprite.play(RunnerAnimation::BOOST).currentFrame(), 5);
    EXPECT_EQ(audio.timesPlayed("Snd_Boost"), 1);
    sprite.play(RunnerAnimation::WALK);
    EXPECT_EQ(sprite.play(RunnerAnimation::BOOST).currentFrame(), 1);
    // With false a 2 is added to the name before the lookup, which is why the error speaks of
    // Shoot2.
    EXPECT_THAT([&] { sprite.play("Shoot", false); },
                testing::ThrowsMessage<Error>("No animation with name Shoot2 found!"));
}

} // namespace
} // namespace brisvale::test
