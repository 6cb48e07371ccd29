/*
 * Plays the game with random input and fails when a hundred acts in a row end without a button on
 * offer. The driver and the choice of input are both seeded with the test parameter, so a failing
 * seed can be run again.
 */
#include "app/GameTest.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Numbers.h"

#include <set>

namespace brisvale::test {
namespace {

/// Presses, taps, swipes and leaves for the background at random, without waiting for anything.
class Monkey : public testing::TestWithParam<int> {
protected:
    void act() {
        // The limits are cumulative over 0 to 99: 45 in 100 acts press a button, 15 tap, 10 swipe,
        // 8 type a name, 2 go back, 6 visit the background and 14 settle.
        const int choice = below(100);
        if (choice < 45) {
            pressAnyButton();
        } else if (choice < 60) {
            driver.tap(anywhere());
        } else if (choice < 70) {
            driver.swipe(anywhere(), anywhere());
        } else if (choice < 78) {
            driver.type("Ada");
            driver.pressEnter();
        } else if (choice < 80) {
            driver.pressBack();
        } else if (choice < 86) {
            driver.setActive(false);
            driver.frames(below(SECOND));
            driver.setActive(true);
        } else {
            driver.settle();
        }
        // Two times in three at most 2 frames pass, so the next act often lands in the middle of a
        // transition.
        driver.frames(below(3) == 0 ? below(SECOND) : below(3));
    }

    drive::Driver driver{{}, static_cast<std::uint64_t>(GetParam())};

private:
    // Yields 0 to limit - 1 as long as next() stays below 1.
    int below(std::size_t limit) { return toInt(_whim.next() * static_cast<double>(limit)); }
    Point anywhere() { return {_whim.next() * 1280, _whim.next() * 720}; }

    void pressAnyButton() {
        const auto buttons = driver.state().buttons;
        // Stepping into an empty map would be undefined, so the act is then simply idle.
        if (!buttons.empty()) {
            driver.tap(std::next(buttons.begin(), below(buttons.size()))->second);
        }
    }

    const log::Capture _quiet;
    SeededRandom _whim{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Monkey, NeverLeavesThePlayerStuck) {
    constexpr int ACTS = 3000;
    std::set<std::string> screens;
    int actsWithoutAButton = 0;
    for (int i = 0; i < ACTS; ++i) {
        act();
        const drive::GameState state = driver.state();
        screens.insert(state.screen);
        actsWithoutAButton = state.buttons.empty() ? actsWithoutAButton + 1 : 0;
        ASSERT_LT(actsWithoutAButton, 100) << state.toJson();
    }
    // Guards against a monkey that survives only because it never finishes a run.
    EXPECT_TRUE(screens.contains("result"));
}

// The end of the range is exclusive: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, 5));

} // namespace
} // namespace brisvale::test
