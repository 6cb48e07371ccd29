/*
 * Checks currency, cash packages and energy against the game server, whose answers settle what a
 * client owns. Purchases and grants are sent at once, but the balance changes only after
 * arena.settle(). A guest's energy is different: it is kept in the client's own storage and
 * computed from the clock. Those tests therefore fill the storage before the login that reads it,
 * then move time with arena.pass().
 */
#include "multiplayer/ArenaTest.h"
#include "multiplayer/model/CashItemManager.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/EnergyManager.h"

#include <limits>

namespace brisvale::test {
namespace {

using namespace multiplayer;
using Response = ExtensionResponseEvent;

/// 50 gold or 2 gems.
constexpr int HEAD_START = 1;
constexpr int REFILL_MS = 300'000;

class Economy : public ArenaTest {};

TEST_F(Economy, TheServerDecidesPurchases) {
    TestClient ann(arena, "Ann");
    ann.record(ann.items(), ShopEvent::TRANSACTION_SUCCESSFUL, ShopEvent::ERROR);
    ann.items().buyCurrencyItem(HEAD_START, 2);
    ann.items().buyCurrencyItem(HEAD_START, 3, /*hard=*/true);
    ann.items().buyCurrencyItem(HEAD_START, 9);
    // Nothing is taken in advance, so the balance is unchanged until the server answers.
    EXPECT_EQ(ann.items().softCurrency(), 500);
    arena.settle();
    EXPECT_EQ(ann.takeEvents(), (Calls{"transactionSucessful", "transactionSucessful", "error"}));
    // The host is told of each attempt when it is made, including the third, which the server
    // refuses.
    EXPECT_EQ(ann.host.takeCalls(),
              (Calls{"Spent_Gold Head Start#2", "Spent_Gems Head Start#3", "Spent_Gold Head Start#9"}));
    // Two for gold cost 100 of 500, and three for gems cost 6 of 20. Nine more would cost 450 with
    // 400 left, so they fail.
    EXPECT_EQ(ann.owned(HEAD_START), 5);
    EXPECT_EQ(ann.items().softCurrency(), 400);
    EXPECT_EQ(ann.items().hardCurrency(), 14);

    ann.transport().setRepeatedBuyCount(1);
    ann.items().buyCurrencyItem(HEAD_START, 1);
    ann.items().buyCurrencyItem(HEAD_START, -1);
    ann.transport().resultBonus(0, 30, 1, 0);
    arena.settle();
    // The single purchase is paid for but brings no success event. The error belongs to the count
    // of -1, and the gold is 400 - 50 + 30 = 380.
    EXPECT_EQ(ann.takeEvents(), Calls{"error"});
    EXPECT_EQ(ann.items().softCurrency(), 380);
    EXPECT_EQ(ann.items().hardCurrency(), 15);
}

TEST_F(Economy, RequestsMadeOnceOnlineWaitForTheServersState) {
    TestClient ann(arena);
    ann.record(ann.items(), ShopEvent::TRANSACTION_SUCCESSFUL, ShopEvent::ERROR);
    const Handle listener = ann.transport().on(ServerEvent::ONLINE, [&](const ServerEvent&) {
        // The server's state has not arrived at this point. When it does, it must not wipe out
        // these two requests: 500 - 50 + 5 = 455, on both sides.
        ann.items().buyCurrencyItem(HEAD_START, 1);
        ann.items().grantSoftCurrency(5);
    });
    ann.logIn("Ann");
    EXPECT_EQ(ann.takeEvents(), Calls{"transactionSucessful"});
    EXPECT_EQ(ann.owned(HEAD_START), 1);
    EXPECT_EQ(ann.items().softCurrency(), 455);
    EXPECT_EQ(arena.server.findAccount("fb#Ann")->softCurrency, 455);
}

TEST_F(Economy, TheDailyBonusIsPaidOnce) {
    TestClient ann(arena, "Ann");
    std::vector<bool> successes;
    const Handle listener = ann.transport().on(Response::CLAIM_DAILY_BONUS_RESPONSE, [&](const Response& event) {
        successes.push_back(std::get<Value>(event.params())["success"].asBool());
    });
    ann.transport().claimDailyBonus();
    ann.transport().claimDailyBonus();
    arena.settle();
    EXPECT_EQ(successes, (std::vector{true, false}));
    // The bonus of 100 is added to the 500 once, although it was claimed twice before any answer
    // came.
    EXPECT_EQ(ann.items().softCurrency(), 600);
}

TEST_F(Economy, PackagesComeFromTheSettingsOrFromTheServersList) {
    // "#" separates packages and commas their fields. The first leaves out the premium level. The
    // second has an id that is no number and is found under 0. The closing "#" yields a third,
    // empty package.
    arena.server.changeSetting("cashItems", "350,a.png,ios,droid,350,2.99#big,b.png,i,d,1500,9.99,2#");
    const TestClient ann(arena, "Ann");
    const CashItemManager& cash = ann.connector.cashItemManager();
    ASSERT_EQ(cash.items().value().size(), 3U);
    EXPECT_EQ(cash.getCashItemById(350)->price, "2.99");
    EXPECT_EQ(cash.getCashItemById(350)->androidId, "droid");
    EXPECT_EQ(cash.getCashItemById(0)->premiumLevel, 2);
    EXPECT_EQ(cash.items()->back().amount, 0);

    const TestClient bob(arena, "Bob", {.switches = {.paymentPackagesInGameSettings = false}});
    EXPECT_EQ(bob.connector.cashItemManager().items().value().size(), 7U) << "placeholders for an empty list";
}

TEST_F(Economy, ARegisteredPlayersEnergyIsTheServersAndSparesTheGuests) {
    TestClient ann(arena, "");
    EnergyData& energy = ann.connector.energyManager().energyData();
    energy.useEnergy();
    energy.useEnergy(2);
    // A guest has five: one and then two are used, which leaves two.
    EXPECT_EQ(energy.currentEnergy(), 2);

    ann.logIn("Ann");
    const TestClient bob(arena, "Bob");
    ann.game().acceptChallenge(bob.id());
    arena.settle();
    energy.useEnergy();
    EXPECT_EQ(energy.currentEnergy(), 9);
    EXPECT_EQ(energy.energyCap(), 10);

    ann.connector.grantXp(300, "test");
    arena.settle();
    EXPECT_EQ(energy.energyCap(), 12) << "the cap of level 2";

    // The guest's own two are back, untouched by what was used and gained while logged in. Using
    // three of them stops at zero.
    ann.logIn("");
    EXPECT_EQ(energy.currentEnergy(), 2);
    energy.useEnergy(3);
    EXPECT_EQ(energy.currentEnergy(), 0);
}

TEST_F(Economy, AGuestsEnergyRefillsByTheCalendar) {
    const struct {
        const char* what;
        int stored;
        double intervalsAgo;
        int energy;
        double intervalsToNext;
    } cases[] = {
        {"two refills; the rest is lost", 2, 2.2, 4, 1},
        {"too early", 2, 0.1, 2, 0.9},
        {"up to the cap", 2, 1000, 5, 1},
        {"down to the cap", 7, 0.5, 5, 0.5},
        {"a clock set back", 2, -3.25, 2, 4.25},
    };
    for (const auto& [what, stored, intervalsAgo, expected, intervalsToNext] : cases) {
        TestClient guest(arena);
        Store& store = guest.storage.store("Brisvale_properties");
        store.set("currentEnergy", stored);
        // An interval count of 2.2 adds two, and the remaining 0.2 is dropped, so the wait is a
        // full interval again. A negative count puts the last refill ahead of the clock.
        store.set("lastFill", static_cast<double>(platform.clock.epochMs()) - intervalsAgo * REFILL_MS);
        guest.logIn("");
        const EnergyData& energy = guest.connector.energyManager().energyData();
        EXPECT_EQ(energy.currentEnergy(), expected) << what;
        EXPECT_NEAR(energy.timeToNext(), intervalsToNext * REFILL_MS, 1) << what;
        // The countdown has to move with time, while ten seconds are too short to finish any of
        // these waits.
        arena.pass(10'000);
        EXPECT_EQ(energy.currentEnergy(), expected) << what;
        EXPECT_NEAR(energy.timeToNext(), intervalsToNext * REFILL_MS - 10'000, 1) << what;
    }
}

TEST_F(Economy, AGuestsCountdownAfterTheClockWasSetBackEndsInTheRefill) {
    // The client lives on the heap, so references into it stay valid when the pointer is returned.
    const auto guestWithLastFillAhead = [&](double ms) {
        auto guest = std::make_unique<TestClient>(arena);
        Store& store = guest->storage.store("Brisvale_properties");
        store.set("currentEnergy", 2);
        store.set("lastFill", static_cast<double>(platform.clock.epochMs()) + ms);
        guest->logIn("");
        return guest;
    };
    const auto guest = guestWithLastFillAhead(1.5 * REFILL_MS);
    const EnergyData& energy = guest->connector.energyManager().energyData();
    // One and a half intervals ahead plus the one to wait make 750,000 ms, checked in 150 steps.
    // No energy may come before the end.
    for (int countdown = REFILL_MS * 5 / 2; countdown > 0; countdown -= 5'000) {
        ASSERT_EQ(energy.timeToNext(), countdown);
        ASSERT_EQ(energy.currentEnergy(), 2);
        arena.pass(5'000);
    }
    EXPECT_EQ(energy.currentEnergy(), 3);
    EXPECT_EQ(energy.timeToNext(), REFILL_MS);

    // A year in milliseconds is about 31.5 billion, far beyond an int, so the countdown stops at
    // the largest value. The 365.0 keeps this product itself from overflowing.
    const auto traveller = guestWithLastFillAhead(365.0 * 24 * 3600 * 1000);
    EXPECT_EQ(traveller->connector.energyManager().energyData().timeToNext(), std::numeric_limits<int>::max())
        << "as near as it can say";
}

} // namespace

} // namespace brisvale::test
