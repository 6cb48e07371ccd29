/*
 * Tests the way from launch to the main screen: language, fit to the display, loading progress,
 * login and the background, and finally whether destroying the game leaves objects behind. Instead
 * of the logged-in fixture the tests build a Driver or a bare platform of their own, so size, page
 * and settings can be set before the first frames run.
 */
#include "app/GameTest.h"
#include "app/Language.h"
#include "platform/core/LogCapture.h"
#include "run/PlayField.h"
#include "screens/LaunchIntro.h"
#include "support/ScriptedPage.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <cmath>

namespace brisvale::test {
namespace {

using drive::Driver;

TEST(StartUp, TheLanguageFollowsTheDeviceOrThePage) {
    // The region is dropped after a hyphen or an underscore, a list is searched past an
    // unsupported entry ("es,de" gives "de"), and with nothing supported the choice is "en".
    const std::vector<std::pair<std::string, std::string>> cases{{"de-AT", "de"}, {"pt-BR", "en"}, {"es,de", "de"},
                                                                 {"nl", "nl"},    {"ru_RU", "ru"}, {"", "en"}};
    for (const auto& [device, chosen] : cases) {
        EXPECT_EQ(chooseLanguage(TestPlatform({.device = {.language = device}}).platform), chosen) << device;
    }

    TestPlatform german({.device = {.language = "de"}});
    ScriptedPage page;
    german.platform.page = &page;
    // Once there is a page the device no longer counts: without an answer from the page the choice
    // is "en", although the device says "de".
    EXPECT_EQ(chooseLanguage(german.platform), "en");
    page.answer("zb_getBrowserLanguage", "fr-CA");
    EXPECT_EQ(chooseLanguage(german.platform), "fr");
}

TEST(StartUp, BothHalvesOfAScreenShowTheSameWindowOfTheCanvas) {
    struct Case {
        int width;
        int height;
        int stageWidth;
        Rect visible;
    };
    // Mostly about 1280 units of height are shown: 1920 * 1280 / 1080 = 2275.6 is cut to 2275. At
    // 2048 by 1536 the full 1536 are shown, and one more pixel of width returns to 1280: 2049 *
    // 1280 / 1536 = 1707.5, cut to 1707.
    for (const auto& [width, height, stageWidth, visible] :
         {Case{1920, 1080, 2275, {-2, 128, 2275, 1279}}, Case{1280, 800, 2048, {112, 128, 2048, 1280}},
          Case{2048, 1536, 2048, {112, 0, 2048, 1536}}, Case{2049, 1536, 1707, {282, 128, 1707, 1279}}}) {
        SCOPED_TRACE(width);
        Driver driver({.platform = {.width = width, .height = height}});
        driver.frames(2);
        const LaunchIntro& screen = *driver.game.launchScreen();
        const Stage& scene = driver.headless.display.scene();
        EXPECT_EQ(scene.stageWidth(), stageWidth);
        EXPECT_EQ(screen.visibleRect(), visible);

        // One canvas point is sent through both trees. The scene has its own stage scale, so its
        // result needs toScreen before the two can be compared.
        const Point inClip = screen.localToGlobal({2000, 1300});
        const Point inScene = scene.toScreen(PlayField::menuLayer().localToGlobal({2000, 1300}));
        EXPECT_NEAR(inClip.x, inScene.x, 0.5);
        EXPECT_NEAR(inClip.y, inScene.y, 0.5);
    }
}

TEST(StartUp, LoadingWaitsForTheTitleCardAndShowsItsProgress) {
    Driver driver;
    driver.frames(88);
    EXPECT_EQ(Assets::inst().texturAtlasRation(), 0);

    // The percentage is cut and not rounded: 0.509 gives 50%. A ratio of 0.005 shows no text,
    // while a NaN must come out as 0%.
    const std::vector<std::pair<double, std::vector<std::string>>> steps{
        {0.005, {}}, {0.509, {"50%"}}, {std::nan(""), {"0%"}}, {1, {"100%"}}};
    for (const auto& [ratio, texts] : steps) {
        driver.game.launchScreen()->setVal(ratio);
        EXPECT_EQ(driver.state().texts, texts);
    }
}

TEST(StartUp, APageWithALoginOfItsOwnGetsNoPartnerButton) {
    // Declared before the driver, so the page outlives the platform that points to it.
    ScriptedPage page;
    page.answer("getSocialContainer", "custom");
    Driver driver;
    driver.headless.platform.page = &page;
    // Waiting for the other login button first makes sure the missing one is judged on a finished
    // screen.
    waitForButton(driver, "socialLogin");
    EXPECT_FALSE(driver.state().buttons.contains("partnerLogin"));
}

TEST(StartUp, GoesOnWhenThePushServiceThrows) {
    const log::Capture log;
    Driver driver;
    driver.headless.settings.set("push.appId", "");
    logIn(driver);
    // logIn has already waited for the main screen, which shows that start-up went on; this adds
    // that the error was logged.
    EXPECT_THAT(log.text(), testing::HasSubstr("Error: 1 : "));
}

TEST(StartUp, ALoginThatEndsInTheBackgroundStaysSilentUntilTheReturn) {
    Driver driver;
    waitForButton(driver, "input");
    driver.press("input");
    driver.type("Ada");
    driver.pressEnter();
    // The login is still under way here, and settle() lets it finish while the game is inactive.
    driver.setActive(false);
    driver.settle();
    ASSERT_EQ(driver.state().screen, "main");
    EXPECT_FALSE(driver.headless.audio.playing("MainMusic"));
    EXPECT_FALSE(driver.headless.device.keepsAwake);

    driver.setActive(true);
    EXPECT_TRUE(driver.headless.audio.looping("MainMusic"));
    EXPECT_TRUE(driver.headless.device.keepsAwake);
}

TEST(StartUp, AGameDestroyedAtAnyMomentLeavesNothingBehind) {
    // A negative number runs that many frames without a login, so -100 stops during the launch.
    // The others count frames into a run, and 300 also sends the game to the background.
    for (const int frames : {-100, -1, 0, 5, 30, 300, 1500}) {
        {
            // The inner block destroys the driver before the live nodes and listeners are counted.
            Driver driver;
            if (frames < 0) {
                driver.frames(-frames);
            } else {
                logIn(driver);
                GameContainer::inst().gotoScreen(GameContainer::GAME_RUNNING);
                driver.frames(frames);
                driver.setActive(frames != 300);
                driver.pressBack();
            }
        }
        EXPECT_EQ(Census<Node>::count(), 0) << frames;
        EXPECT_EQ(Census<ListenerList::Listener>::count(), 0) << frames;
    }
}

} // namespace
} // namespace brisvale::test
