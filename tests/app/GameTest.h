/*
 * Common ground for tests that run the whole game through a driver. Building the fixture logs a
 * player in and waits for the main screen's quickStart button, and the helpers wait on the
 * driver's reported state instead of for fixed times.
 */
#pragma once

#include "drive/Driver.h"
#include "screens/GameContainer.h"
#include "screens/GameScreen.h"

#include <gtest/gtest.h>

namespace brisvale::test {

// Counted in frames, so 5 * SECOND is 300 frames.
constexpr int SECOND = 60;

// A failed ASSERT leaves only this function; the caller carries on.
inline void waitForButton(drive::Driver& driver, std::string_view name) {
    ASSERT_TRUE(driver.runUntil([&](const drive::GameState& state) { return state.buttons.contains(name); })) << name;
}

inline void logIn(drive::Driver& driver) {
    waitForButton(driver, "input");
    driver.press("input");
    driver.type("Ada");
    driver.pressEnter();
    waitForButton(driver, "quickStart");
    driver.settle();
}

/// The whole game inside the test's process, on its main screen.
class GameTest : public testing::Test {
protected:
    GameTest() { logIn(driver); }

    static GameContainer& host() { return GameContainer::inst(); }
    bool offers(std::string_view button) { return driver.state().buttons.contains(button); }

    void startIntro() {
        driver.headless.storage.store(GameScreen::TUTORIAL_STORE).save("tutorial", true);
        host().gotoScreen(GameContainer::GAME_RUNNING);
        ASSERT_TRUE(driver.runUntil([](const drive::GameState& state) { return state.phase == "intro"; }));
    }

    // Must stay ahead of audio and display, which refer into it.
    drive::Driver driver;
    SilentAudio& audio = driver.headless.audio;
    Display& display = driver.headless.display;
};

} // namespace brisvale::test
