/*
 * Checks that play goes on while the server is away and that nothing is lost or counted twice when
 * it returns. A client keeps a snapshot and a queue of transactions on the device. At login these
 * are compared with the server's state: the queue is sent, the server's state is taken over, or
 * the host is asked to choose. The tests stop and start the server, restart the client on the same
 * folder and compare gold and items on both sides, where a new account opens with 500 gold.
 */
#include "multiplayer/ArenaTest.h"
#include "multiplayer/model/ChatManager.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/OfflineHandler.h"
#include "multiplayer/model/TraceManager.h"
#include "platform/gameserver/Requests.h"
#include "support/TemporaryFolder.h"

#include <climits>

namespace brisvale::test {
namespace {

using namespace multiplayer;

/// 50 and 100 gold.
constexpr int HEAD_START = 1;
constexpr int MAGNET = 2;
// The time between two attempts to log in while the client is offline.
constexpr double RETRY_MS = 60'000;

// The folder is declared before the client, so it outlives the client that writes to it and serves
// the next one too.
class Offline : public ArenaTest {
protected:
    /// Ends the client's process, as it were, and starts another on the same data.
    void restart(const std::string& name = "Ann") {
        // The events recorded by the old client go with it. What a test takes after this call
        // comes from the new session alone.
        relaunch();
        ann->logIn(name);
    }

    /// Like `restart`, without logging in.
    void relaunch() {
        ann.reset();
        ann.emplace(arena, ClientOptions{.switches = {.offlineModePossible = true},
                                         .dataHome = home.path(),
                                         .userSettingKeys = {"hat"}});
        // Recording begins before the login, so that the events of the login itself are caught.
        ann->record(ann->transport(), ServerEvent::OFFLINE, ServerEvent::ONLINE, ServerEvent::SYNC_NEEDED);
    }

    /// Online, Ann buys a head start. The server stops, and she buys two magnets and picks a hat.
    void playIntoAnOutage() {
        restart();
        ann->items().buyCurrencyItem(HEAD_START, 1);
        arena.pass(1000);
        // The head start must be confirmed before the server stops. Otherwise the queue would hold
        // it as well, and the later tests would not start from a common state.
        ASSERT_FALSE(hasQueue());
        arena.stopServer();
        ASSERT_EQ(ann->takeEvents(), (Calls{"online", "offline"}));
        ann->items().buyCurrencyItem(MAGNET, 2);
        ann->transport().saveUserSetting("hat", "crown");
        // 500 - 50 for the head start leaves 450, and two magnets at 100 each leave 250.
        ASSERT_EQ(ann->items().softCurrency(), 250);
    }

    /// The server comes back, and Ann's tablet gets there first.
    void playOnAnotherDevice() {
        arena.pass(1000);
        arena.startServer();
        // The tablet does not share Ann's folder, so it knows the server's state only: 450 gold
        // and one head start. Two more make it 350 gold and three, with no magnets.
        TestClient tablet(arena, "Ann", {.device = "tablet"});
        tablet.items().buyCurrencyItem(HEAD_START, 2);
        arena.settle();
    }

    // Compares the client with the server and both with the given numbers, so that an agreement on
    // a wrong balance fails too. An empty queue is part of it: nothing may be left to send.
    void expectOnBothSides(int gold, int headStarts, int magnets, const std::string& name = "Ann") {
        EXPECT_EQ(ann->items().softCurrency(), gold);
        EXPECT_EQ(ann->owned(HEAD_START), headStarts);
        EXPECT_EQ(ann->owned(MAGNET), magnets);
        // This is a copy, so what the lookups below do to it does not touch the server's account.
        standins::GameAccount account = *arena.server.findAccount("fb#" + name);
        EXPECT_EQ(account.softCurrency, gold);
        EXPECT_EQ(account.items[HEAD_START], headStarts);
        EXPECT_EQ(account.items[MAGNET], magnets);
        EXPECT_EQ(account.hardCurrency, ann->items().hardCurrency());
        EXPECT_FALSE(hasQueue());
    }

    bool hasQueue() const { return ann->transport().offlineHandler()->lastTransaction() != nullptr; }

    TemporaryFolder home;
    std::optional<TestClient> ann;
};

TEST_F(Offline, PlayOutlastsAnOutageAndARestartAndIsUploaded) {
    playIntoAnOutage();
    restart();
    EXPECT_EQ(ann->items().softCurrency(), 250);
    EXPECT_EQ(ann->connector.configManager().getUserSetting("hat"), "crown");
    // This purchase is made after a restart without a server, so the queue has to go on from what
    // the snapshot held.
    ann->items().buyCurrencyItem(HEAD_START, 1);
    ann->host.takeCalls();
    // The first attempt after a minute still finds no server and must do no harm. The second one
    // succeeds.
    arena.pass(RETRY_MS + 1000);
    arena.startServer();
    arena.pass(RETRY_MS);

    EXPECT_EQ(ann->takeEvents(), Calls{"online"});
    // 250 - 50 = 200 gold. The second head start is from the restarted session, and the magnets
    // are from the one before.
    expectOnBothSides(200, 2, 2);
    EXPECT_EQ(arena.server.findAccount("fb#Ann")->settings.at("hat"), "crown");
    EXPECT_EQ(ann->host.takeCalls(), (Calls{"gameSettingsReceived", "serverChanged"}));
    EXPECT_EQ(ann->transport().status(), Connector::CONNECTED);
}

// Ann has the offline mode and Bob has not, so the same outage ends his session with a message and
// lets hers go on.
TEST_F(Offline, AMatchCutShortByTheServerLeavesBothFitForTheNext) {
    restart();
    TestClient bob(arena, "Bob");
    bob.game().acceptChallenge(ann->id());
    arena.settle();
    arena.stopServer();
    EXPECT_EQ(ann->host.takeCalls(), Calls{"gameStarted Bob"});
    EXPECT_EQ(bob.host.takeCalls(), (Calls{"gameStarted Ann", "disconnect server stopped"}));
    ann->items().buyCurrencyItem(MAGNET, 1);

    // The snapshot that the upload restores holds her user id of the last session.
    arena.startServer();
    restart();
    bob.logIn("Bob");
    // Bob reaches Ann by the id of her new session. Had the old one come back with the snapshot,
    // his invitation would go nowhere.
    bob.game().acceptChallenge(ann->id());
    arena.settle();
    EXPECT_EQ(ann->host.takeCalls(), Calls{"gameStarted Bob"});
    expectOnBothSides(400, 0, 1);
}

TEST_F(Offline, AConflictCanBeSettledForTheServer) {
    playIntoAnOutage();
    const std::int64_t boughtOffline = platform.clock.epochMs();
    Value times;
    const Handle listener =
        ann->transport().on(ServerEvent::SYNC_NEEDED, [&](const ServerEvent& event) { times = event.params(); });
    // The tablet buys a second later than Ann did. Now both sides have play that the other lacks,
    // so neither can be taken over without a choice.
    playOnAnotherDevice();
    arena.pass(RETRY_MS);
    // The hat was picked in the same millisecond as the magnets were bought, and its id is the next one.
    EXPECT_EQ(times, Value(Value::Record{{"serverTime", boughtOffline + 1000}, {"clientTime", boughtOffline + 1}}));

    // This is granted while the choice is open. The server stays at the tablet's 350 and must not
    // be mixed with the device's play.
    ann->items().grantSoftCurrency(5);
    arena.settle();
    EXPECT_EQ(arena.server.findAccount("fb#Ann")->softCurrency, 350) << "nothing is sent until the host has chosen";

    ann->transport().sync(/*useServer=*/true);
    arena.settle();
    // Choosing the server gives up the two magnets and the 5 gold granted since.
    expectOnBothSides(350, 3, 0);
    arena.stopServer();
    // With the server gone, this state can come only from the device, so the snapshot was replaced
    // by the server's state too.
    restart();
    expectOnBothSides(350, 3, 0);
}

TEST_F(Offline, AConflictCanBeSettledForTheDevice) {
    playIntoAnOutage();
    playOnAnotherDevice();
    restart();
    ASSERT_EQ(ann->takeEvents(), (Calls{"online", "syncNeeded"}));
    // The login is held open until the host has chosen.
    EXPECT_EQ(ann->transport().status(), Connector::CONNECTING);
    ann->transport().sync(/*useServer=*/false);
    arena.settle();
    // The tablet's two head starts are undone at the server, and the device's 250 gold and two
    // magnets take their place.
    expectOnBothSides(250, 1, 2);
    EXPECT_EQ(ann->host.takeCalls(), Calls{"gameSettingsReceived"});
    EXPECT_EQ(ann->transport().status(), Connector::CONNECTED);
}

TEST_F(Offline, APurchaseBeforeAnyStateIsLoadedWaitsForTheChoice) {
    playIntoAnOutage();
    playOnAnotherDevice();
    restart();
    // The client has no balance yet to take the price from. The purchase must wait and then come
    // on top of the chosen state: 250 - 100 = 150 and a third magnet.
    ann->items().buyCurrencyItem(MAGNET, 1);
    ann->transport().sync(/*useServer=*/false);
    arena.settle();
    expectOnBothSides(150, 1, 3);
}

TEST_F(Offline, AnOutageBeforeTheChoiceGoesBackToTheDevicesState) {
    playIntoAnOutage();
    playOnAnotherDevice();
    restart();
    ann->items().buyCurrencyItem(MAGNET, 1);
    arena.stopServer();
    // The choice was never made, so the device's own state stands, with the purchase made while it
    // was open. The tablet's play does not show.
    restart();
    EXPECT_EQ(ann->items().softCurrency(), 150);
    EXPECT_EQ(ann->owned(MAGNET), 3);
}

TEST_F(Offline, AnOutageBeforeTheUserSettingsGoesOnFromTheServersState) {
    ann.emplace(arena, ClientOptions{.switches = {.offlineModePossible = true}, .dataHome = home.path()});
    // The amount of gold arrives before the user settings, so the server stops in the middle of
    // the login.
    Handle listener =
        ann->items().on(ShopEvent::CURRENCY_AMOUNT_CHANGED, [&](const ShopEvent&) { arena.server.stop(); });
    ann->logIn("Ann");
    // The purchase below changes the amount too, and would call the listener again.
    listener.cancel();
    ASSERT_FALSE(ann->transport().connected());
    // The client has already taken over the server's 500 gold, so the magnet leaves 400, and this
    // is what has to be uploaded.
    ann->items().buyCurrencyItem(MAGNET, 1);

    arena.startServer();
    restart();
    expectOnBothSides(400, 0, 1);
}

TEST_F(Offline, AGrantInTheMiddleOfTheLoginCounts) {
    ann.emplace(arena, ClientOptions{.switches = {.offlineModePossible = true}});
    // The grant is made inside the event, while the login is still running. The state that is
    // loaded must not overwrite it: 500 + 5 = 505.
    const Handle listener =
        ann->transport().on(ServerEvent::ONLINE, [&](const ServerEvent&) { ann->items().grantSoftCurrency(5); });
    ann->logIn("Ann");
    expectOnBothSides(505, 0, 0);
}

TEST_F(Offline, AnotherDevicesPlayIsTakenOverWhenNothingWaitsHere) {
    restart();
    arena.stopServer();
    playOnAnotherDevice();
    restart();
    // No choice is asked for, since the device has nothing queued that could be lost. The server's
    // 400 gold and two head starts are simply taken.
    EXPECT_EQ(ann->takeEvents(), Calls{"online"});
    expectOnBothSides(400, 2, 0);
}

TEST_F(Offline, PlayBeforeTheFirstLoginIsAddedToTheOpeningBalance) {
    arena.stopServer();
    restart();
    // There has been no login yet, but settings and shop items are there, so they do not depend on
    // the server.
    EXPECT_EQ(ann->connector.configManager().serializedGameSettings().size(), 29U);
    EXPECT_EQ(ann->items().shopItems().size(), 31U);
    ann->items().grantSoftCurrency(130);
    ann->items().buyCurrencyItem(MAGNET, 1);
    ann->connector.grantXp(40, "test");
    ann->transport().saveUserSetting("hat", "crown");

    arena.startServer();
    // The login is left out, because the listener must be in place before it.
    relaunch();
    const Handle listener =
        ann->transport().on(ServerEvent::ONLINE, [&](const ServerEvent&) { ann->items().grantSoftCurrency(5); });
    ann->logIn("Ann");
    // Offline, Ann began with nothing and was left with 130 - 100 = 30. The new account opens with
    // 500, and the grant during the login adds 5, which makes 535.
    expectOnBothSides(535, 0, 1);
    EXPECT_EQ(ann->items().hardCurrency(), 20);
    const standins::GameAccount& account = *arena.server.findAccount("fb#Ann");
    EXPECT_EQ(account.points, 40) << "an upload would have carried none";
    EXPECT_EQ(account.settings.at("hat"), "crown");
    EXPECT_EQ(ann->transport().status(), Connector::CONNECTED);
}

TEST_F(Offline, WhatTheServerGotWithoutConfirmingIsNotSentAgain) {
    // Ann's first grant has reached the server, and both of Cy's have. Two names are used so that
    // each case has an account of its own.
    for (const auto& [name, got] : {std::pair{"Ann", 1U}, {"Cy", 2U}}) {
        arena.stopServer();
        restart(name);
        ann->items().grantSoftCurrency(30);
        ann->items().grantSoftCurrency(7);
        // As if the server had applied them, and the confirmations were lost with the connection.
        arena.startServer();
        {
            BareClient lastSession(arena, name);
            for (std::size_t i = 0; i < got; ++i) {
                // The request is sent as the queue holds it, with its transaction id, from which
                // the server and the client can tell that it was applied.
                const ServerTransaction& made = ann->transport().offlineHandler()->transactions()[i];
                lastSession.send(gameserver::request::extension(made.requestName(), made.params()));
            }
        }
        restart(name);
        // 500 + 30 + 7 = 537 in both cases. A grant sent again and counted twice would give more.
        expectOnBothSides(537, 0, 0, name);
        EXPECT_EQ(ann->items().hardCurrency(), 20) << name;
    }
}

TEST_F(Offline, WhileTheQueueIsSentTheSnapshotKeepsAllOfIt) {
    arena.stopServer();
    restart();
    ann->items().grantSoftCurrency(30);
    ann->items().grantSoftCurrency(7);
    // What the device leaves, should it die between the two confirmations. The login's id comes first.
    std::size_t kept = 0;
    int ids = 0;
    const Handle listener = ann->connector.traceManager().on(TraceEvent::NEW_TRACE, [&](const TraceEvent& event) {
        // The second id confirms the first grant and the third the second, so the count is taken
        // between the two. The login's id must be counted as well, or the snapshot would be read
        // too late.
        if (event.pTrace().message.starts_with("recieved id: ") && ++ids == 3) {
            kept = ann->storage.store("hw_snapshot_Ann").get("snapShot")["transactions"].asList().size();
        }
    });
    arena.startServer();
    arena.pass(RETRY_MS);
    EXPECT_EQ(kept, 2U) << "the server would name the first, and the second would be uploaded";
    // After both confirmations the queue is empty, and each grant counted once.
    expectOnBothSides(537, 0, 0);
}

TEST_F(Offline, AnOutageWhileTheQueueIsSentGoesBackToOfflinePlay) {
    arena.stopServer();
    restart();
    ann->items().grantSoftCurrency(30);
    arena.startServer();
    relaunch();
    Handle listener = ann->connector.traceManager().on(TraceEvent::NEW_TRACE, [&](const TraceEvent& event) {
        // The server stops just when the client has decided to send its queue, so the grant of 30
        // is not confirmed.
        if (event.pTrace().message.starts_with("the server lacks only our queued transactions")) {
            arena.server.stop();
        }
    });
    ann->logIn("Ann");
    listener.cancel();
    ann->items().grantSoftCurrency(7);
    // The balance is the device's 30 + 7 and not the server's 500 with something added, since the
    // client has gone back to its snapshot.
    EXPECT_EQ(ann->items().softCurrency(), 37);

    arena.startServer();
    arena.pass(RETRY_MS);
    expectOnBothSides(537, 0, 0);
}

/// How the connection ends while Ann's offline play is being sent.
enum class Cut { SERVER_STOPS, LOGOUT, LOGOUT_FROM_A_LOGIN_AT_LAUNCH };

// The same course of events runs for each way to lose the connection, since all must keep what was
// done last.
class OfflineCutShort : public Offline, public testing::WithParamInterface<Cut> {};

TEST_P(OfflineCutShort, WhatIsDoneWhileTheQueueIsSentOutlastsTheConnection) {
    arena.stopServer();
    restart();
    ann->items().grantSoftCurrency(30);
    arena.startServer();
    if (GetParam() == Cut::LOGOUT_FROM_A_LOGIN_AT_LAUNCH) {
        // Without this, the client from above is still running with its state loaded, and its next
        // attempt does the login.
        relaunch(); // So no state has been loaded yet that the grant could be applied to.
    }
    bool made = false;
    Handle listener = ann->connector.traceManager().on(TraceEvent::NEW_TRACE, [&](const TraceEvent& event) {
        // The flag is set before the grant, because the grant may itself send a request and so
        // come back here. The second condition skips the requests that belong to the login.
        if (!made && event.pTrace().message.starts_with("sending request: ") &&
            ann->traced("the server lacks only our queued transactions")) {
            made = true;
            ann->items().grantSoftCurrency(100);
            GetParam() == Cut::SERVER_STOPS ? arena.server.stop() : ann->connector.disconnect();
        }
    });
    if (GetParam() == Cut::LOGOUT_FROM_A_LOGIN_AT_LAUNCH) {
        ann->connector.connect(socialUser("Ann"));
    }
    arena.pass(RETRY_MS);
    listener.cancel();
    // Without this check the test could pass although the connection was never cut at the right
    // moment.
    ASSERT_TRUE(made);

    arena.stopServer();
    restart();
    // The server is stopped again, so 30 + 100 comes from the device alone. The grant made during
    // the sending was saved before the connection went.
    EXPECT_EQ(ann->items().softCurrency(), 130);
    arena.startServer();
    arena.pass(RETRY_MS);
    // Both grants reach the account once: 500 + 130 = 630.
    expectOnBothSides(630, 0, 0);
}
INSTANTIATE_TEST_SUITE_P(Each, OfflineCutShort,
                         testing::Values(Cut::SERVER_STOPS, Cut::LOGOUT, Cut::LOGOUT_FROM_A_LOGIN_AT_LAUNCH));

TEST_F(Offline, ATransactionThatTheServerNeverConfirmsHoldsUpNoLogin) {
    arena.stopServer();
    restart();
    ann->items().grantSoftCurrency(30);
    // Queued by a version that knew a command which this server does not.
    ann->transport().offlineHandler()->addTransaction(
        ServerTransaction("noSuchCommand", {{"transactionId", fmt::format("{}@phone", platform.clock.epochMs() + 1)}}),
        /*applyNow=*/true);
    // The server will confirm the grant but not the second command. The client has to give up on
    // that one, or the login would wait for it without end.
    arena.startServer();
    arena.pass(RETRY_MS);
    EXPECT_EQ(ann->transport().status(), Connector::CONNECTED);
    EXPECT_EQ(ann->host.takeCalls(), (Calls{"serverChanged", "gameSettingsReceived"}));
    EXPECT_TRUE(ann->traced("not confirmed, given up: noSuchCommand"));

    ann->items().grantSoftCurrency(7);
    arena.settle();
    expectOnBothSides(537, 0, 0);
    // The command that was given up must not come back from the snapshot and delay the next login
    // too.
    restart();
    EXPECT_EQ(ann->transport().status(), Connector::CONNECTED);
    expectOnBothSides(537, 0, 0);
}

TEST_F(Offline, EachTransactionCountsOnceAtTheServer) {
    // A snapshot of an older version holds two transactions of one id, made in the same millisecond.
    arena.stopServer();
    restart();
    OfflineHandler& offline = *ann->transport().offlineHandler();
    // Both transactions bear the same id, so to the server the second looks like a repetition of
    // the first.
    for (const int amount : {30, 7}) {
        offline.addTransaction(
            {"grantCurrency", {{"amount", amount}, {"hard", false}, {"transactionId", "1000@phone"}}},
            /*applyNow=*/true);
    }
    // The server got them, each twice, and the confirmations were lost with the connection.
    arena.startServer();
    {
        BareClient lastSession(arena, "Ann");
        for (int round = 0; round < 2; ++round) {
            // The loop runs over a copy of the queue, so a change to the queue meanwhile would not
            // disturb it.
            for (const ServerTransaction& made : std::vector(offline.transactions())) {
                lastSession.send(gameserver::request::extension(made.requestName(), made.params()));
            }
        }
    }
    // Four requests of one id count once: 500 + 30. The grant of 7 has been passed over so far.
    EXPECT_EQ(arena.server.findAccount("fb#Ann")->softCurrency, 530);
    restart();
    // The login must notice that the 7 is not in the account and still get it there, without
    // sending the 30 a second time.
    expectOnBothSides(537, 0, 0);

    // A run that starts in the millisecond of the last one's grant, by the clock, does not make its id again.
    ann->items().grantSoftCurrency(1);
    restart();
    ann->items().grantSoftCurrency(1);
    arena.settle();
    // The clock stands still between the two grants. If both had the same id, the server would
    // count one of them and stop at 538.
    expectOnBothSides(539, 0, 0);
}

TEST_F(Offline, ALocalPurchaseNeverMakesMoney) {
    arena.stopServer();
    restart();
    ann->items().grantSoftCurrency(120);
    ann->record(ann->items(), ShopEvent::UPDATED, ShopEvent::CURRENCY_AMOUNT_CHANGED, ShopEvent::TRANSACTION_SUCCESSFUL,
                ShopEvent::ERROR);
    // The last three cost a negative sum, or a small one, when that is taken at 32 bits.
    for (const auto& [item, amount] :
         {std::pair{HEAD_START, 3}, {999, 1}, {HEAD_START, -1}, {HEAD_START, INT_MAX}, {HEAD_START, 85'899'346}}) {
        // Three head starts cost 150 and only 120 is there. Item 999 does not exist. At 32 bits,
        // INT_MAX times 50 wraps to -50, and 85,899,346 times 50 is 4,294,967,300, which wraps to
        // 4. Each is refused with a single error and no change of the balance.
        ann->items().buyCurrencyItem(item, amount);
        EXPECT_EQ(ann->takeEvents(), Calls{"error"}) << amount;
    }
    // Two cost 100 and leave 20, so the refusals before did not touch the 120.
    ann->items().buyCurrencyItem(HEAD_START, 2);
    EXPECT_EQ(ann->takeEvents(), (Calls{"updated", "currencyAmountChanged", "transactionSucessful"}));
    EXPECT_EQ(ann->items().softCurrency(), 20);
    EXPECT_EQ(ann->owned(HEAD_START), 2);
}

TEST_F(Offline, PointsAboveWhatTheScoreShowsAreKept) {
    arena.stopServer();
    restart();
    ann->connector.grantXp(150'000, "test");
    ann->connector.grantXp(10, "test");
    restart();
    // The getter stops at 99999, but the record keeps 150'010. If the shown score were saved, the
    // points above it would be lost with the restart.
    EXPECT_EQ(ann->players().GetMe()->score(), 99999);
    EXPECT_EQ(ann->players().GetMe()->serializedData()["_score"].asInt(), 150'010);
}

TEST_F(Offline, AConfirmationDropsItsTransactionAndAllOlderOnes) {
    arena.stopServer();
    restart();
    OfflineHandler& offline = *ann->transport().offlineHandler();
    for (const char* id : {"A", "B", "C"}) {
        offline.addTransaction({"grantCurrency", {{"transactionId", id}, {"amount", 1}}});
    }
    // An id that is not in the queue must drop nothing, or A, B and C would all be gone.
    offline.resolveTransaction("unknown");
    // Confirming B drops A with it, since A is older. C stays.
    offline.resolveTransaction("B");
    offline.handleTransactions();
    offline.loadPersonel(/*withPlayer=*/false);
    // The personal state is loaded again and the queue handled a second time, and C must still add
    // its 1 gold just once. With A and B left in the queue it would be 3.
    offline.handleTransactions();
    EXPECT_EQ(ann->items().softCurrency(), 1) << "C alone, and once";
}

TEST_F(Offline, OneUsersSnapshotIsNotOverwrittenByTheNext) {
    playIntoAnOutage();
    arena.startServer();
    ann->logIn("Bob");
    // Bob gets his own opening balance. Ann's 250 gold and her queue must neither show here nor be
    // replaced by his state.
    EXPECT_EQ(ann->items().softCurrency(), 500);
    ann->logIn("Ann");
    expectOnBothSides(250, 1, 2);
}

TEST_F(Offline, ALogoutInTheMiddleOfAnOfflineLoginSparesTheSnapshot) {
    playIntoAnOutage();
    ann->connector.disconnect();
    ann->host.react = [&](const std::string& call) {
        // The host logs out inside a call that comes before the user settings, so the offline
        // login is left half done. Its incomplete state must not be saved over Ann's snapshot.
        if (call == "gameSettingsReceived") {
            ann->connector.disconnect();
        }
    };
    ann->logIn("Ann");
    EXPECT_FALSE(ann->connector.configManager().userSettingsReceived());

    ann->host.react = nullptr;
    arena.startServer();
    ann->logIn("Ann");
    expectOnBothSides(250, 1, 2);
}

TEST_F(Offline, AChoiceThatComesAfterALogoutSparesTheSnapshot) {
    playIntoAnOutage();
    ann->connector.disconnect();
    // After the logout there is no conflict to settle. If this call took effect, the queue with
    // the two magnets would be thrown away.
    ann->transport().sync(/*useServer=*/true);
    arena.startServer();
    ann->logIn("Ann");
    expectOnBothSides(250, 1, 2);
}

TEST_F(Offline, ARefusedLoginAfterALogoutStillEndsInOfflinePlay) {
    restart();
    ann->connector.disconnect();
    platform.files.substitute("sfs-config.xml",
                              fmt::format("<c><host>127.0.0.1</host><port>{}</port></c>", arena.server.port()));
    ann->logIn("Ann");
    // A player of her own means that the offline login took place, although the one at the server
    // failed.
    EXPECT_NE(ann->players().GetMe(), nullptr);
}

TEST_F(Offline, ForcedOfflineLogsInOnce) {
    TestClient client(arena, ClientOptions{.switches = {.forceOffline = true, .offlineModePossible = true}});
    client.connector.connect(socialUser("Ann"));
    EXPECT_EQ(client.host.takeCalls(), Calls{"gameSettingsReceived"});
    // Two more attempts fall into these two minutes. They add to the system messages, which with
    // the first makes 3, but must not report the settings to the host again.
    arena.pass(2 * RETRY_MS);
    EXPECT_EQ(client.host.takeCalls(), Calls{});
    EXPECT_EQ(client.connector.chatManager().systemMessages().size(), 3U) << "one attempt a minute";
    // The server is running, but no login has reached it, so it has no account for Ann.
    EXPECT_EQ(arena.server.findAccount("fb#Ann"), nullptr);
}

TEST_F(Offline, ADamagedSnapshotCountsAsNoneAndIsKeptAside) {
    playIntoAnOutage();
    Value personal = ann->storage.store("hw_snapshot_Ann").get("snapShot");
    // The entry stands where a transaction should be and cannot be read as one. The rest of the
    // snapshot is left as it was.
    personal.set("transactions", Value::List{Value::Bytes{"torn"}});
    ann->storage.store("hw_snapshot_Ann").save("snapShot", personal);
    ann->storage.store("hw_snapshot").save("snapShot", "torn");

    restart();
    // The server is still stopped, so Ann begins again with nothing, as on a new device, and the
    // shop is there all the same.
    EXPECT_EQ(ann->items().softCurrency(), 0);
    EXPECT_EQ(ann->items().shopItems().size(), 31U);
    const Store& aside = ann->storage.store(OfflineHandler::DAMAGED_STORE);
    // Both damaged stores are set aside, each under its name and the time, and the content is kept
    // unchanged.
    EXPECT_EQ(aside.content().size(), 2U);
    EXPECT_EQ(aside.get(fmt::format("hw_snapshot_Ann@{}", platform.clock.epochMs()))["snapShot"], personal);
}

} // namespace

} // namespace brisvale::test
