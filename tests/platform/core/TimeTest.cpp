/*
 * Checks when timers, frame callbacks, background jobs and tweens run, and when they must not.
 * Most timer tests move a test clock frame by frame, so their results do not depend on the
 * machine; the background test uses real threads. Dropping a Handle cancels what it stands for, so
 * each test keeps its handles for as long as the callbacks are wanted.
 */
#include "platform/core/AnimationClock.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <thread>

namespace brisvale::test {
namespace {

class Timers : public testing::Test, public TestPlatform {};

TEST_F(Timers, FireInOrderOfTheirDeadlinesAndNeverInTheTickThatSetThem) {
    std::string fired;
    Handles timers;
    // Both deadlines fall within the first frame of about 16.7 ms, so a runs before b although it
    // was set later. The timers without delay, c and j, are set during that tick and wait for the
    // next. The bar marks the frame callback, which follows the timers.
    timers += scheduler.after(12, [&] { fired += "b"; });
    timers += scheduler.after(5, [&] {
        fired += "a";
        timers += scheduler.after(0, [&] { fired += "c"; });
    });
    timers += scheduler.inBackground([] {}, [&] { timers += scheduler.after(0, [&] { fired += "j"; }); });
    timers += scheduler.onFrame([&] { fired += "|"; });

    frames(2);

    EXPECT_EQ(fired, "ab|jc|");
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(Timers, RepeatAtTheirOwnRateButDoNotMakeUpForAStall) {
    int ticks = 0;
    const Handle timer = scheduler.every(10, [&] { ++ticks; });

    frames(60);
    // Sixty frames make one second, so a period of 10 ms gives 100 calls although a frame is
    // longer than that.
    EXPECT_EQ(ticks, 100);
    frame(60'000);
    // A stall of a minute spans 6000 periods but brings a single call.
    EXPECT_EQ(ticks, 101);
}

TEST_F(Timers, NothingOfADestroyedOwnerFires) {
    AnimationClock animation;
    const auto fail = [] { ADD_FAILURE() << "called after its owner was destroyed"; };
    auto owner = std::make_unique<Handles>();
    // Due in the same tick as the others, and before them.
    const Handle destroyer = scheduler.after(1, [&] { owner.reset(); });
    *owner += scheduler.after(2, fail);
    *owner += scheduler.every(2, fail);
    *owner += scheduler.onFrame(fail);
    *owner += animation.after(0.01, fail);

    frames(3);
    // The animation clock does not follow the scheduler, so it is moved by hand, well past the
    // 0.01 s of its timer.
    animation.advance(1);
}

TEST(Background, DeliversResultsAndErrorsOnTheFrameLoop) {
    const VirtualClock clock;
    Scheduler scheduler(clock, Scheduler::Background::Threads);
    const auto worker = std::make_shared<std::thread::id>();
    std::thread::id finisher;
    Handle job = scheduler.inBackground([worker] { *worker = std::this_thread::get_id(); },
                                        [&] { finisher = std::this_thread::get_id(); });
    // The job stays active until its result or error has been delivered by tick(), on the thread
    // that calls it. An error leaves this loop as an exception.
    const auto finish = [&] {
        while (job.active()) {
            scheduler.tick();
        }
    };

    finish();
    EXPECT_NE(*worker, std::this_thread::get_id());
    EXPECT_EQ(finisher, std::this_thread::get_id());

    job = scheduler.inBackground([] { throw Error("broken"); }, [] { ADD_FAILURE(); });
    EXPECT_THROW(finish(), Error);
}

TEST(Tween, WaitsItsDelayEndsOnExactlyOneAndCompletesOnce) {
    AnimationClock clock;
    std::vector<double> progress;
    int completions = 0;
    const Handle handle = clock.start({.seconds = 1,
                                       .delay = 0.5,
                                       .ease = Ease::In,
                                       .onUpdate = [&](double value) { progress.push_back(value); },
                                       .onComplete = [&] { ++completions; }});

    // The first step ends inside the delay and reports nothing. The second reaches 1.0 s, half of
    // the way, which Ease::In turns into 0.5^3 = 0.125. The third overshoots the end at 1.5 s and
    // is held to 1.0, and the fourth finds the tween finished.
    for (const double seconds : {0.25, 0.75, 0.7, 1.0}) {
        clock.advance(seconds);
    }

    EXPECT_EQ(progress, (std::vector{0.125, 1.0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.active());
}

TEST(Easing, RunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_NEAR(eased(ease, 0), 0, 1e-9);
        EXPECT_NEAR(eased(ease, 1), 1, 1e-9);
        for (int step = 0; step < 1000; ++step) {
            // A thousandth of the way may change the value by 0.006 at most, a slope of 6. Only
            // the two ends are fixed, so a curve may overshoot in between.
            ASSERT_NEAR(eased(ease, step / 1000.0), eased(ease, (step + 1) / 1000.0), 0.006);
        }
    }
}

} // namespace
} // namespace brisvale::test
