/*
 * Runs real clients against a game server inside the test and checks login, loss of connection,
 * chat, buddies and leagues. Requests only start work, and arena.settle() lets client and server
 * exchange messages until the results can be read. record() names the events to watch, and
 * takeEvents() and host.takeCalls() hand over what has gathered since the last call, in order. A
 * client built with a name is logged in from the start, and an empty name makes a guest. One built
 * without a name waits for logIn() or connect().
 */
#include "multiplayer/ArenaTest.h"
#include "multiplayer/model/Buddy.h"
#include "multiplayer/model/BuddyManager.h"
#include "multiplayer/model/ChatManager.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/ServerManager.h"
#include "multiplayer/portal/WebServer.h"
#include "platform/core/Numbers.h"
#include "platform/gameserver/Requests.h"
#include "support/ScriptedPage.h"

namespace brisvale::test {
namespace {

using namespace multiplayer;
using Response = ExtensionResponseEvent;

class Connection : public ArenaTest {};
// Both players are online before a test begins. As members of the derived class they are built
// after the arena and destroyed before it.
class Social : public ArenaTest {
protected:
    TestClient ann{arena, "Ann"};
    TestClient bob{arena, "Bob"};
};

TEST_F(Connection, LoginBringsThePlayerTheSettingsAndALobby) {
    TestClient ann(arena, ClientOptions{.userSettingKeys = {"hat"}});
    ann.record(ann.transport(), ServerEvent::CONNECTED, ServerEvent::ONLINE, Response::GAME_SETTINGS_RECEIVED,
               Response::USER_SETTINGS_RECEIVED);
    ann.connector.connect(socialUser("Ann"));
    // Connecting only begins here. The state becomes IDLE once the server has answered during
    // settle().
    EXPECT_EQ(ann.game().state(), GameManager::CONNECTING);
    arena.settle();

    EXPECT_EQ(ann.takeEvents(), (Calls{"connected", "online", "gameSettingsReceived", "userSettingsReceived"}));
    // The host hears of the lobby before the settings arrive.
    EXPECT_EQ(ann.host.takeCalls(), (Calls{"serverChanged", "gameSettingsReceived"}));
    EXPECT_EQ(ann.transport().status(), Connector::CONNECTED);
    EXPECT_EQ(ann.game().state(), GameManager::IDLE);
    EXPECT_EQ(ann.connector.serverManager().currentServer(), "Lobby 1");
    EXPECT_EQ(ann.connector.serverManager().getTotalUserCount(), 1);
    const Player& me = *ann.players().GetMe();
    EXPECT_EQ(me.avatarUrl(), "https://pictures.social.example/Ann/picture?width=90&height=90");
    EXPECT_EQ(me.currency(), "USD");
    EXPECT_EQ(me.language(), "de");

    ann.transport().saveUserSetting("hat", "crown");
    arena.settle();
    // A second login under the same name reads the setting back from the server, which proves that
    // it was saved there. It also ends the first session, as the last check shows.
    const TestClient elsewhere(arena, "Ann", {.userSettingKeys = {"hat"}});
    EXPECT_EQ(elsewhere.connector.configManager().getUserSetting("hat"), "crown");
    EXPECT_EQ(ann.host.takeCalls(), Calls{"disconnect logged in elsewhere"});
}

TEST_F(Connection, AHostThatIsTooOldIsNotLetIn) {
    TestClient ann(arena);
    ann.host.version = "0.9";
    ann.record(ann.transport(), Response::VERSION_TO_LOW, Response::GAME_SETTINGS_RECEIVED);
    ann.logIn("Ann");
    EXPECT_EQ(ann.takeEvents(), Calls{"versionToLow"});
    // The client is turned down but not cut off: it stays in CONNECTING and waits.
    EXPECT_EQ(ann.transport().status(), Connector::CONNECTING);

    // Lowering the required version to the host's own lets the waiting client in, without a second
    // login.
    arena.server.changeSetting("requiredGameVersion", "0.9");
    arena.settle();
    EXPECT_EQ(ann.takeEvents(), Calls{"gameSettingsReceived"});
    EXPECT_EQ(ann.transport().status(), Connector::CONNECTED);
}

TEST_F(Connection, FailuresReachTheHostWithoutOfflinePlay) {
    TestClient ann(arena);
    ann.record(ann.connector, ConnectionEvent::CONNECTION_FAILED, ConnectionEvent::CONNECTION_LOST);
    // The port is the running server's and only the zone is wrong. The connection therefore
    // succeeds and the login fails, which is why both events arrive.
    platform.files.substitute(
        "sfs-config.xml",
        fmt::format("<c><host>127.0.0.1</host><port>{}</port><zone>Other</zone></c>", arena.server.port()));
    ann.logIn("Ann");
    EXPECT_EQ(ann.takeEvents(), (Calls{"connectionFailed", "connectionLost"}));
    EXPECT_TRUE(ann.traced("Login failed: there is no such zone"));
    EXPECT_EQ(ann.transport().status(), Connector::TIMEOUT);

    std::string error;
    const Handle listener = ann.connector.on(ConnectionEvent::CONNECTION_FAILED,
                                             [&](const ConnectionEvent& event) { error = event.errorText(); });
    // Port 70000 is above the highest valid one, so the configuration is refused before a
    // connection exists. There is nothing to lose, and only the failure is announced.
    platform.files.substitute("sfs-config.xml", "<c><host>127.0.0.1</host><port>70000</port></c>");
    ann.logIn("Ann");
    EXPECT_EQ(ann.takeEvents(), Calls{"connectionFailed"}) << "or the host waits for ever";
    EXPECT_EQ(error, "sfs-config.xml is not XML with a host and a port from 1 to 65535");
    EXPECT_TRUE(ann.traced("Config load failure!!!"));
    EXPECT_EQ(ann.transport().status(), Connector::CONNECTION_FAILED);

    arena.stopServer();
    ann.logIn("Ann");
    EXPECT_EQ(ann.takeEvents(), Calls{"connectionFailed"});
    // Without offline play a failed login leaves no own player behind.
    EXPECT_EQ(ann.players().GetMe(), nullptr);
}

TEST_F(Connection, AHostingPageNamesTheConfiguration) {
    ScriptedPage page;
    page.answer("getSFSConfig", "portal.xml");
    platform.platform.page = &page;
    platform.files.substitute("portal.xml", platform.files.read("sfs-config.xml"));
    // With the usual file gone, the login can only succeed through the name that the page gives.
    platform.files.substitute("sfs-config.xml", std::nullopt);
    const TestClient ann(arena, "Ann");
    EXPECT_TRUE(ann.transport().connected());
}

TEST_F(Connection, AConfigurationOnTheWebIsAskedForAgainAfterAnOutage) {
    WebServer web;
    // The answers are given in turn: the first request meets an outage, the next one gets the
    // configuration.
    web.serve("/game.xml", {{.status = 503}, {.body = platform.files.read("sfs-config.xml")}});
    ScriptedPage page;
    page.answer("getSFSConfig", web.url("/game.xml"));
    platform.platform.page = &page;

    // The page and the web server are declared before the client and so outlive it, which matters
    // as it asks them again later.
    const TestClient ann(arena, "Ann", {.switches = {.offlineModePossible = true}});
    EXPECT_FALSE(ann.transport().connected());
    EXPECT_NE(ann.players().GetMe(), nullptr) << "she plays offline meanwhile";
    // Nobody calls connect() again. Within this minute the client repeats the request by itself
    // and leaves offline play.
    arena.pass(60'000);
    EXPECT_EQ(ann.transport().status(), Connector::CONNECTED);
}

TEST_F(Connection, OnlyPingsKeepItFromBeingDroppedAsIdle) {
    TestClient ann(arena, "Ann");
    TestClient bob(arena, "Bob");
    int reason = 0;
    const Handle listener = bob.connector.on(ConnectionEvent::CONNECTION_LOST,
                                             [&](const ConnectionEvent& event) { reason = event.reasonId(); });
    // Bob differs from Ann only in sending no pings, so the drop after 130 seconds of silence must
    // come from that.
    bob.transport().setKeepAlive(false);
    arena.pass(130'000);
    EXPECT_TRUE(ann.transport().connected());
    EXPECT_EQ(bob.host.takeCalls(), Calls{"disconnect idle"});
    EXPECT_EQ(reason, 2);
}

TEST_F(Connection, ReconnectingAndLoggingOutAreNotAnnouncedAsLosses) {
    TestClient ann(arena, "Ann");
    ann.record(ann.transport(), ServerEvent::RECONNECT, ServerEvent::LOGGEDOUT);
    ann.record(ann.connector, ConnectionEvent::CONNECTION_LOST);
    // A login on top of a running session replaces it. The new id shows that the server counts it
    // as a new user, yet no loss is announced.
    ann.logIn("Ann");
    EXPECT_EQ(ann.id(), "2");
    ann.connector.disconnect();
    arena.settle();
    EXPECT_EQ(ann.takeEvents(), (Calls{"reconnect", "loggedout"}));
    // After a wanted logout the client waits to be asked and does not connect by itself.
    EXPECT_EQ(ann.transport().status(), Connector::WAITING_FOR_CONNECTION_REQUEST);
}

TEST_F(Connection, AHostMayHangUpOrReconnectInsideACallback) {
    for (const std::string moment : {"serverChanged", "gameSettingsReceived"}) {
        for (const bool again : {false, true}) {
            TestClient ann(arena);
            bool done = false;
            ann.host.react = [&](const std::string& call) {
                // The flag is set only when the awaited call comes, and lets the host act once.
                // Without it, a reconnect would bring the same callback again and start over
                // without end.
                if (call == moment && !std::exchange(done, true)) {
                    again ? ann.connector.connect() : ann.connector.disconnect();
                }
            };
            ann.logIn("Ann");
            // A hang-up leaves the game in CONNECTING, although the transport is back to waiting
            // for a request. A reconnect has to run through to the end.
            EXPECT_EQ(ann.game().state(), again ? GameManager::IDLE : GameManager::CONNECTING) << moment;
            EXPECT_EQ(ann.transport().status(),
                      again ? Connector::CONNECTED : Connector::WAITING_FOR_CONNECTION_REQUEST)
                << moment;
        }
    }
}

TEST_F(Connection, AHostThatHangsUpOnItsUserSettingsStaysLoggedOut) {
    TestClient ann(arena, ClientOptions{.userSettingKeys = {"hat"}});
    // The user settings arrive before the host is told of the game settings. Hanging up at this
    // point must hold back that call, so the host hears only of the lobby.
    const Handle listener =
        ann.transport().on(Response::USER_SETTINGS_RECEIVED, [&](const Response&) { ann.connector.disconnect(); });
    ann.connector.connect(socialUser("Ann"));
    arena.settle();
    EXPECT_EQ(ann.host.takeCalls(), Calls{"serverChanged"});
    EXPECT_EQ(ann.transport().lastStatus(), Connector::WAITING_FOR_CONNECTION_REQUEST);
}

TEST_F(Connection, AnAccountTransferLogsInAsTheNewUser) {
    const TestClient bob(arena, "Bob");
    TestClient guest(arena, "");
    guest.record(guest.transport(), ServerEvent::ACCOUNT_TRANSFER_FAILED);
    guest.items().grantSoftCurrency(1);
    // Bob already has an account, so the transfer is refused and the guest goes on as before.
    guest.transport().accountTransfer(socialUser("Bob"));
    arena.settle();
    EXPECT_EQ(guest.takeEvents(), Calls{"account_transfer_failed"});

    guest.transport().accountTransfer(socialUser("Ann"));
    arena.settle();
    EXPECT_EQ(guest.players().GetMe()->sfsName(), "fb#Ann");
    // The guest's 500 coins and the one granted move to the new account.
    EXPECT_EQ(guest.items().softCurrency(), 501);
}

TEST_F(Connection, AReplyThatLacksAnObjectIsTracedAndIgnored) {
    using gameserver::TypedArray;
    using gameserver::TypedObject;
    TestClient ann(arena, "Ann");
    ann.connector.switches().paymentPackagesInGameSettings = false;
    ann.record(ann.transport(), Response::USER_DATA_RECEIVED);
    ann.record(ann.game(), GameManager::PVP_STATS_UPDATE, GameManager::RANKING_LIST_UPDATED);
    ann.record(ann.items(), ShopEvent::UPDATED);
    // Each case names a reply, its content and the key whose absence must be traced. A value of
    // the wrong type counts as absent, as with the number under "shopItems", and some gaps lie
    // inside an entry of a list.
    const struct {
        const char* command;
        TypedObject params;
        std::string lacks;
    } cases[] = {
        {"getShopItems", {{"shopItems", 3}}, "shopItems"},
        {"getCashItems", {}, "cashItems"},
        {"items", {}, "itemArray"},
        {"getUserData", {{"userData", TypedArray(1)}}, "profile"},
        {"getRankingTable", {{"ranking", TypedArray(1)}}, "user"},
        {"getLigaStatistic", {{"total", TypedObject()}}, "current"},
    };
    for (const auto& [command, params, lacks] : cases) {
        arena.server.push(toInt(ann.id()), command, params);
        arena.settle();
        EXPECT_TRUE(ann.traced("lacks \"" + lacks + "\"")) << command;
    }
    EXPECT_EQ(ann.takeEvents(), Calls{});
    // The faulty shop reply came first and has not emptied the list that the login brought.
    EXPECT_EQ(ann.items().shopItems().size(), 31U);
}

TEST_F(Social, ChatGoesToTheLobbyTheGameRoomOrOnePlayer) {
    TestClient cy(arena, "");
    ChatManager& chat = ann.connector.chatManager();
    chat.sendPublicChatMessage("hello");
    chat.sendPrivateChatMessage("psst", bob.id());
    chat.sendPrivateChatMessage("lost", "999");
    // Accepting takes Ann and Bob into a game room, so the next public message stays between them.
    // The guest's history below ends with "hello".
    ann.game().acceptChallenge(bob.id());
    arena.settle();
    chat.sendPublicChatMessage("good luck");
    arena.settle();

    const ChatManager& heard = bob.connector.chatManager();
    ASSERT_EQ(heard.publicMessages().size(), 2U);
    EXPECT_EQ(heard.publicMessages()[0]->sender(), bob.players().GetPlayerByName("Ann"));
    EXPECT_FALSE(heard.publicMessages()[0]->ingame());
    EXPECT_TRUE(heard.publicMessages()[1]->ingame());
    ASSERT_EQ(heard.privateMessages().size(), 1U);
    EXPECT_EQ(heard.privateMessages()[0]->message(), "psst");
    EXPECT_EQ(heard.privateMessages()[0]->target(), bob.players().GetMe());
    // The message to 999 reached nobody and is missing from the sender's own history too.
    EXPECT_EQ(chat.privateMessages().size(), 1U);

    cy.record(cy.connector.chatManager(), ChatEvent::ADMIN_MESSAGE);
    arena.server.announce("closing soon");
    arena.settle();
    Calls history;
    for (const auto& message : cy.connector.chatManager().allMessages()) {
        history.push_back(message->message());
    }
    // The history opens with the client's own status lines. The announcement arrives as an event
    // but adds no message.
    EXPECT_EQ(history, (Calls{"Connecting to Server...", "Connected", "Joined Room: Lobby 1", "hello"}));
    EXPECT_EQ(cy.takeEvents(), Calls{"adminMessage"});
}

TEST_F(Social, AWhisperThatArrivesIsForTheOwnPlayerWhateverItsSenderWrote) {
    BareClient rogue(arena, "Rogue");
    rogue.send(gameserver::request::joinRoom("Lobby 1"));
    // The extra parameter names Bob as the target, although the message is addressed to Ann. Ann's
    // client has to go by the delivery and not by this field.
    rogue.send(gameserver::request::privateMessage(toInt(ann.id()), "Bob, meet me", {{"targetId", toInt(bob.id())}}));
    ann.connector.chatManager().sendPrivateChatMessage("psst", bob.id());
    arena.settle();

    const auto& whispers = ann.connector.chatManager().privateMessages();
    ASSERT_EQ(whispers.size(), 2U);
    EXPECT_EQ(whispers[0]->sender()->userId(), std::to_string(rogue.id()));
    EXPECT_EQ(whispers[0]->target()->userId(), ann.id());
    EXPECT_EQ(whispers[1]->sender()->userId(), ann.id());
    // For a message of one's own the target cannot be taken from the receiver, or Ann would appear
    // to whisper to herself.
    EXPECT_EQ(whispers[1]->target()->userId(), bob.id()) << "the own whisper comes back as it was sent";
}

TEST_F(Social, BuddiesFollowEachOthersLobbyPointsAndPresence) {
    BuddyManager& buddies = ann.connector.buddyManager();
    ann.record(buddies, BuddyListEvent::BUDDY_ADDED, BuddyListEvent::BUDDY_REMOVED, BuddyListEvent::NEW_BUDDYLIST);
    ann.transport().syncFBFriends({"fb#Bob", "fb#Cy"});
    arena.settle();
    // The second list is compared with the first: Di is new, Bob stays without an event and Cy
    // goes. Additions are announced before removals.
    ann.transport().syncFBFriends({"fb#Di", "fb#Bob"});
    arena.settle();
    EXPECT_EQ(ann.takeEvents(), (Calls{"buddyAdded", "buddyAdded", "buddyAdded", "buddyRemoved"}));
    EXPECT_EQ(buddies.getBuddyByName("fb#Cy"), nullptr);
    // Di has never logged in, so there are no points to show, and -1 says so.
    EXPECT_EQ(buddies.getBuddyByName("fb#Di")->points(), -1);

    // This one object is kept across the changes below and must be updated in place.
    const BuddyPtr buddy = buddies.getBuddyByName("fb#Bob");
    EXPECT_EQ(buddy->socialId(), "Bob");
    EXPECT_TRUE(buddy->online());
    bob.connector.grantXp(150, "test");
    arena.settle();
    EXPECT_EQ(buddy->level(), 1);
    bob.connector.serverManager().changeServer("Lobby 3");
    arena.settle();
    EXPECT_EQ(buddy->actualLobby(), "Lobby 3");
    bob.connector.disconnect();
    arena.settle();
    EXPECT_FALSE(buddy->online());

    ann.logIn("Ann");
    // A new login brings the list as a whole, with one event instead of one for each buddy. Bob is
    // offline by now, so his points come from the server's records.
    EXPECT_EQ(ann.takeEvents(), Calls{"newBuddyList"});
    EXPECT_EQ(buddies.getBuddyByName("fb#Bob")->points(), 150);
}

TEST_F(Social, GameVariablesAndUserDataReachOthers) {
    Value users;
    const Handle listener = bob.transport().on(Response::USER_DATA_RECEIVED,
                                               [&](const Response& event) { users = std::get<Value>(event.params()); });
    ann.players().GetMe()->setGameVariables(TestLogic::say("red kit"));
    ann.connector.grantXp(120, "test");
    arena.settle();
    bob.transport().getUserData({"Ann", "Nobody"});
    arena.settle();

    EXPECT_EQ(bob.players().GetPlayerByName("Ann")->gameVariables().value().getString("text"), "red kit");
    // The unknown name is left out of the answer, without an empty entry in its place.
    ASSERT_EQ(users.asList().size(), 1U);
    EXPECT_EQ(users.asList()[0]["socialid"].asText(), "Ann");
    EXPECT_EQ(users.asList()[0]["highcap"].asInt(), 300);
    EXPECT_TRUE(users.asList()[0]["active"].asBool());
}

TEST_F(Social, LeaguesKeepRankingsAndStatistics) {
    GameManager& game = ann.game();
    bob.game().updateRanking("gold", 900);
    arena.settle();
    game.updateRanking("gold", 700);
    game.updateRanking("silver", 800);
    // Result 0 is a win: gold has one play and one win, while silver has two plays and none.
    game.setPvPResultStats("gold", 0);
    game.setPvPResultStats("silver", 1);
    game.setPvPResultStats("silver", 2);
    game.requestPvPStats("gold");
    game.requestActRankingList("", 10, 0);
    arena.settle();
    // One entry after skipping one: Bob leads gold with 900, so Ann's 700 comes back at position
    // 2. The list holds the latest answer, not the earlier one over all leagues.
    game.requestActRankingList("gold", 1, 1);
    arena.settle();

    // An empty league name counts the entries of all leagues: Bob's in gold and Ann's in gold and
    // silver.
    EXPECT_EQ(game.getActRankTotalLength(), 3);
    EXPECT_EQ(game.getActRankTotalLength("gold"), 2);
    ASSERT_EQ(game.getActRankingList().size(), 1U);
    EXPECT_EQ(game.getActRankingList()[0].displayName, "Ann");
    EXPECT_EQ(game.getActRankingList()[0].position, 2);
    EXPECT_EQ(game.getPvPStats().total(), (GamePlayStats{3, 1, 1, 1}));
    EXPECT_EQ(game.getPvPStats().current(), (GamePlayStats{1, 1, 0, 0}));
    EXPECT_EQ(game.getPvPStats().maxGamePlays(), (BestOfStats{"silver", 2}));
    EXPECT_EQ(game.getPvPStats().maxWonStats(), (BestOfStats{"gold", 1}));
}

} // namespace

} // namespace brisvale::test
