/*
 * Checks how the running game and the multiplayer framework work together. The game creates no
 * APIManager, but accepts one that a test builds around its container from a PortalContext forced
 * offline. Login data, missing-text reports and energy are then followed from one side to the
 * other. The last test puts a scripted page on the platform and reads the console calls it
 * received.
 */
#include "app/GameTest.h"
#include "kit/sound/SoundManager.h"
#include "kit/text/LocalizedTextGame.h"
#include "kit/text/LocalizedTextUI.h"
#include "multiplayer/model/EnergyManager.h"
#include "multiplayer/model/TraceManager.h"
#include "multiplayer/portal/APIManager.h"
#include "services/DataManager.h"
#include "support/ScriptedPage.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using multiplayer::APIManager;
using PortalHosting = GameTest;

TEST_F(PortalHosting, TheGameLeavesTheFrameworkAloneButCanHostIt) {
    // Checked before the test builds its own, so a manager found here could only come from the
    // game.
    EXPECT_EQ(APIManager::inst(), nullptr);

    Platform& platform = driver.headless.platform;
    LocalizedTextUI uiTexts(platform);
    multiplayer::PortalContext context(platform, SoundManager::inst(), uiTexts, LocalizedTextGame::inst());
    context.mobileMode = true;
    context.connectorSwitches = {.forceOffline = true, .offlineModePossible = true};
    // shared_from_this joins the ownership the container already has; a new shared_ptr made from
    // the raw pointer would delete it a second time.
    const auto game = std::static_pointer_cast<GameContainer>(host().shared_from_this());
    APIManager api(context, *game->parent(), game, *game);
    api.login(Value::Record{{"id", "7"}, {"socialOrigin", "fb"}, {"name", "Ada Winger"}});

    // No opponent is given, and the start must still take over the player: "Ada Winger" is shown
    // as "Ada".
    game->gameStarted(nullptr);
    EXPECT_EQ(DataManager::inst().meDisplayName(), "Ada");

    // The report goes in through the game's own texts and has to come out among the framework's
    // traces.
    LocalizedTextGame::inst().report("a text is missing");
    EXPECT_THAT(api.connector().traceManager().getTracesByCallLocation("Localization"),
                testing::Contains(testing::Field(&multiplayer::Trace::message, "a text is missing")));
}

TEST_F(PortalHosting, TheGameKeepsTheEnergyItWasToldOfWhenTheFrameworkGoes) {
    // Taken outside the block, because the game is questioned after the framework has been
    // destroyed.
    const auto game = std::static_pointer_cast<GameContainer>(host().shared_from_this());
    {
        Platform& platform = driver.headless.platform;
        LocalizedTextUI uiTexts(platform);
        multiplayer::PortalContext context(platform, SoundManager::inst(), uiTexts, LocalizedTextGame::inst());
        context.mobileMode = true;
        context.connectorSwitches = {.forceOffline = true, .offlineModePossible = true};
        APIManager api(context, *game->parent(), game, *game);
        // A reference into the manager's own data, which ends with the block. The values checked
        // afterwards must therefore have been copied by updateEnergy.
        multiplayer::EnergyData& energy = api.connector().energyManager().energyData();
        energy.setCurrentEnergy(7);
        energy.setEnergyCap(10);
        energy.setTimeToNext(60'000);
        game->updateEnergy(energy);
    }
    // Asserted before the optional value is dereferenced below.
    ASSERT_TRUE(game->energy());
    EXPECT_EQ(game->energy()->currentEnergy, 7);
    EXPECT_EQ(game->energy()->energyCap, 10);
    EXPECT_EQ(game->energy()->timeToNext, 60'000);
}

TEST_F(PortalHosting, ScreensTraceToThePagesConsole) {
    ScriptedPage page;
    driver.headless.platform.page = &page;
    host().gotoScreen(GameContainer::GAME_HELPSCREEN);
    driver.frames(2);
    // The platform holds a plain pointer to the local page. It is cleared before the ASSERT, which
    // could leave the test early, and before the page is destroyed.
    driver.headless.platform.page = nullptr;
    ASSERT_FALSE(page.calls("console.log").empty());
    EXPECT_THAT(page.calls("console.log").front().at(0).asText(), testing::StartsWith("screen type"));
}

} // namespace
} // namespace brisvale::test
