/*
 * Drives complete portal facades against an arena server, from the container's answers to the
 * accounts that the server ends up with. A test scripts its host's container, starts the host, and
 * then alternates between an action and arena.settle or arena.pass, which deliver its consequences
 * before anything is checked. The hosts share the arena's server, files, settings and device, so a
 * change to one of these reaches both Ann and Bob, while page and storage differ per host.
 * Recorded game calls are taken out before a step whose exact calls matter.
 */
#include "multiplayer/ArenaTest.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/ServerManager.h"
#include "multiplayer/model/TraceManager.h"
#include "multiplayer/portal/PortalHost.h"
#include "multiplayer/portal/WebServer.h"
#include "multiplayer/portal/social/FriendsController.h"

namespace brisvale::test {
namespace {

using namespace multiplayer;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// Holds two hosts that are built but not started, so that a test can still choose their
// containers, or leave them idle and use hosts of its own.
class Portal : public ArenaTest {
protected:
    /// Counts a notice.
    void count(EventDispatcher& source, EventType<> type, int& counter) {
        // The handle is kept in the fixture, so the counting goes on after this method returns.
        _listeners += source.on(type, [&counter] { ++counter; });
    }

    /// Plays a match to the winner's goal, after which both leave it through the post-roll.
    void playToTheEnd(PortalHost& winner, PortalHost& loser) {
        // Empties both records, since the exact lists below must hold the calls of this match
        // alone.
        winner.game->takeCalls();
        loser.game->takeCalls();
        // The winner searches first and is already waiting on the server when the loser's search
        // arrives, which pairs the two.
        for (PortalHost* host : {&winner, &loser}) {
            host->api->quickStart();
            arena.settle();
        }
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_EQ(winner.api->getOpponent()->sfsName(), loser.loginName());
        // One command from the winner has to end the match on both sides. The loser sends nothing
        // and learns of the defeat through the server.
        winner.api->sendGameCommand(TestLogic::say("goal"));
        arena.settle();
        EXPECT_THAT(winner.game->takeCalls(), ElementsAre(StartsWith("gameStarted"), StartsWith("gameEnded WIN")));
        EXPECT_THAT(loser.game->takeCalls(), ElementsAre(StartsWith("gameStarted"), StartsWith("gameEnded LOOSE")));

        int cardUpdates = 0;
        // Declared after the counter, so the listeners are gone before the counter they refer to.
        Handles listeners;
        for (PortalHost* host : {&winner, &loser}) {
            listeners += host->root().on(Main::UPDATE_OWN_PLAYER_CARD, [&cardUpdates] { ++cardUpdates; });
            host->api->leaveGame();
            arena.settle();
            // Other calls may accompany this one, hence no exact list.
            EXPECT_THAT(host->game->takeCalls(), Contains("unmute"));
            EXPECT_EQ(host->api->gameManager().state(), GameManager::IDLE);
        }
        // One update per host. The winner's listener is still attached while the loser leaves, so
        // a second update of the winner's card would make this 3.
        EXPECT_EQ(cardUpdates, 2);
    }

    PortalHost ann{arena};
    PortalHost bob{arena};

private:
    // Declared after the hosts and therefore destroyed before them.
    Handles _listeners;
};

// Ann plays on the canvas and Bob in an app, yet both accounts carry the prefix "fb", so they can
// find each other as friends.
TEST_F(Portal, TwoHostsLogInFindTheirFriendsPlayAndRunThePostRoll) {
    ann.onCanvas("Ann", "Bob");
    bob.inApp("Bob", "Ann");
    ann.start();
    EXPECT_EQ(ann.root().friendsController(), nullptr) << "her buddy list has overtaken her friends";
    bob.start();
    // start lets no time pass, and Ann's friends come by way of a timer. Her friends controller
    // exists only after this wait.
    arena.pass(200);
    EXPECT_EQ(ann.api->socialContainer(), "fb");
    EXPECT_EQ(bob.api->socialContainer(), "app");
    // Each friend list also had Stranger in it, who has not installed the game and does not become
    // a buddy.
    EXPECT_THAT(arena.server.findAccount("fb#Ann")->buddies, ElementsAre("fb#Bob"));
    EXPECT_THAT(arena.server.findAccount("fb#Bob")->buddies, ElementsAre("fb#Ann"));
    // The pointer is kept over the match and the logout, so the checks below also show that this
    // same object is updated.
    const FriendPtr annsFriend = ann.root().friendsController()->getFriendById("Bob");
    EXPECT_TRUE(annsFriend->online());
    EXPECT_TRUE(ann.root().friendsController()->checkFriendInRoom(bob.root().conn().serverManager().currentServer()));

    playToTheEnd(bob, ann);
    // The result is counted from the friend's side: Bob won, so his gameswon rises.
    EXPECT_EQ(annsFriend->gameswon(), 1);

    // With false no guest login follows, so Bob really leaves the server and Ann sees him go
    // offline.
    bob.api->logout(false);
    arena.settle();
    EXPECT_FALSE(annsFriend->online());
}

// The page knows just a name here. The ids come from the gateway, whose friend list is read from
// the user's address with "friends" appended, such as "/Annfriends".
TEST_F(Portal, TwoHostsMeetOnAPortalWithAGateway) {
    WebServer gateway;
    gateway.serve("/Ann", {{200, "<user><userid>1</userid><name>Ann</name></user>"}});
    gateway.serve("/Bob", {{200, "<user><userid>2</userid><name>Bob</name></user>"}});
    gateway.serve("/Annfriends", {{200, "<friends><friend><userid>2</userid></friend></friends>"}});
    gateway.serve("/Bobfriends", {{200, "<friends><friend><userid>1</userid></friend></friends>"}});
    for (const auto& [host, name] : {std::pair{&ann, "Ann"}, {&bob, "Bob"}}) {
        host->page.answer("getSocialContainer", "spielaffe");
        host->page.answer("getSocialGateway", gateway.url(std::string("/") + name));
        host->page.answer("zb_fbStatusSet", false);
        host->page.answer("zb_sa_getUser", name);
        host->start();
    }
    EXPECT_EQ(ann.api->socialContainer(), "spielaffe");
    // The login name is built from the gateway's userid 1, not from the "Ann" that the page
    // answered.
    EXPECT_EQ(ann.loginName(), "spielaffe#1");
    // Bob starts second, so Ann is online by the time his friends are read.
    EXPECT_TRUE(bob.root().friendsController()->getFriendByName("spielaffe#1")->online());
    playToTheEnd(ann, bob);
    EXPECT_EQ(ann.root().friendsController()->getFriendById("2")->gameslost(), 1) << "he came after she had added him";
}

TEST_F(Portal, OnThePortalsWithADeveloperApiOnlyThePageLogsAnybodyIn) {
    WebServer developerApi;
    // Set before the hosts start, because their connectors ask this host for the user while
    // starting.
    platform.settings.set("portal.developerApi.host", developerApi.host());
    for (const auto& [host, container] : {std::pair{&ann, "mj"}, {&bob, "aol"}}) {
        host->page.answer("getSocialContainer", container);
        host->page.answer("zb_fbStatusSet", false);
        // The container's name doubles as the user id, so the request paths below tell which host
        // asked.
        host->page.answer("zb_sa_getUser", container);
        host->start();
        // Asking the developer API logs nobody in; that takes the page's setUser call.
        EXPECT_EQ(host->loginName(), "");
        // Both users have the id 1 and the name Kim. They differ in socialOrigin alone, which has
        // to be enough for two accounts that can play each other.
        host->page.callGame("setUser", Value::Record{{"id", "1"}, {"socialOrigin", container}, {"name", "Kim"}});
        arena.settle();
    }
    // The list is exact: one request per host, and none caused by setUser.
    EXPECT_THAT(developerApi.requests(),
                ElementsAre(Field(&HttpRequest::url, "/2.1/mj"), Field(&HttpRequest::url, "/2.1/aol")));
    EXPECT_EQ(ann.api->socialContainer(), "MiniJuegos");
    EXPECT_EQ(bob.api->socialContainer(), "whatever");
    playToTheEnd(ann, bob);
}

// Neither null, unknown texts nor a number names a container, so all of them fall back to "fb".
TEST_F(Portal, APageWithoutALoginOrAKnownContainerGetsTheTestUser) {
    const Value::List containers{Value(), "undefined", "custom", 3};
    for (const Value& container : containers) {
        // The host is destroyed at the end of its round, so the next round logs the same test user
        // in with a new facade.
        PortalHost host(arena);
        host.page.answer("getSocialContainer", container);
        // None of these values is a boolean. A plain false would mean that the login status is
        // still to come, and the facade would wait instead of entering the test mode.
        host.page.answer("zb_fbStatusSet", container);
        host.start();
        EXPECT_EQ(host.api->socialContainer(), "fb");
        EXPECT_TRUE(host.context.testMode);
        EXPECT_EQ(host.loginName(), "fb#1000");

        host.api->login(host.root().testUsers().at(0).data);
        arena.settle();
        EXPECT_EQ(host.api->getMe()->displayName(), host.root().testUsers().at(0).label);
    }
}

TEST_F(Portal, TheUserFollowsLoginsAndLogouts) {
    // The page reports its status as settled, but has no user.
    ann.onCanvas("");
    ann.start();
    int socialLogins = 0;
    count(*ann.api, APIManager::EVENT_FB_LOGIN, socialLogins);
    // Login and logout reach the server with some delay, so every step waits before it reads the
    // name.
    const auto loginNameAfter = [&](const std::function<void()>& action) {
        action();
        arena.pass(200);
        return ann.loginName();
    };
    const auto setUser = [&](const Value& user) { return loginNameAfter([&] { ann.page.callGame("setUser", user); }); };

    // There has been no user yet, so there is nothing to reconnect and no guest is made up either.
    EXPECT_EQ(loginNameAfter([&] { ann.api->reconnect(); }), "");
    EXPECT_EQ(setUser(socialUser("Ann")), "fb#Ann");
    // A user without a name or id, and a text in place of a record, both end as a guest and not as
    // logged out.
    EXPECT_THAT(setUser(socialUser("")), StartsWith("Guest"));
    EXPECT_THAT(setUser("Ann"), StartsWith("Guest"));
    // Changes just what the page will answer. Ann's old login stands until login asks the page
    // again.
    ann.onCanvas("Bea");
    EXPECT_EQ(loginNameAfter([&] { ann.api->login(); }), "fb#Bea");
    EXPECT_EQ(loginNameAfter([&] { ann.api->reconnect(); }), "fb#Bea");
    // A plain logout falls back to a guest; with false, two steps further down, the user stays
    // logged out, even after a reconnect.
    EXPECT_THAT(loginNameAfter([&] { ann.api->logout(); }), StartsWith("Guest"));
    EXPECT_EQ(loginNameAfter([&] { ann.api->login(socialUser("Cy")); }), "fb#Cy");
    EXPECT_EQ(loginNameAfter([&] { ann.api->logout(false); }), "");
    EXPECT_EQ(loginNameAfter([&] { ann.api->reconnect(); }), "");
    EXPECT_EQ(socialLogins, 2);
    // As many page logouts as there are calls of logout above; the switches through setUser add
    // none.
    EXPECT_EQ(ann.page.calls("zb_fb_logout").size(), 2U);
}

// The app's getUser is used as the moment of the call: it runs whenAsked while the newest host is
// starting.
TEST_F(Portal, AHostThatIsCalledWhileTheFacadeIsBeingBuiltCanAlreadyUseIt) {
    PortalHost newest(arena);
    newest.inApp("Cy");
    const Main* root = nullptr;
    std::string container;
    newest.app.whenAsked = [&] {
        // api may still be empty at this point, as emplace fills it only when the constructor
        // returns. The pointer is therefore just noted here and compared after start.
        root = Main::inst();
        container = APIManager::inst()->socialContainer();
    };
    newest.start();
    EXPECT_EQ(root, &newest.root());
    EXPECT_EQ(container, "app");
}

TEST_F(Portal, AnAppThatPlaysOfflineLogsInWhenItIsReadyAndAgainAfterTheBackground) {
    ann.inApp("Ann");
    // Has to be set before start, which would otherwise log in at once.
    ann.context.connectorSwitches.offlineModePossible = true;
    ann.start();
    EXPECT_EQ(ann.api->socialContainer(), "");
    // These three calls come before any connector is chosen and must pass without effect. The
    // early post would show up in the exact list of posts below.
    ann.api->postToWall("too", "early");
    ann.api->login();
    ann.api->startPostroll();
    EXPECT_EQ(ann.loginName(), "");

    // Now the container is determined and the login made up for.
    ann.api->GameReadyforLogin();
    arena.settle();
    EXPECT_EQ(ann.loginName(), "fb#Ann");
    EXPECT_TRUE(ann.uiTexts.hasTable());
    ann.api->postToWall("message", "title", "cup.png");
    // The connector is asked about its permission at each post, so the change counts from the next
    // one.
    ann.app.mayPost = false;
    ann.api->postToWall("not", "allowed");
    EXPECT_THAT(ann.app.posts, ElementsAre("message/title/cup.png"));

    // The server is replaced while the app is inactive, so the old connection cannot have
    // survived. Becoming active again has to make a new one.
    platform.device.setActive(false);
    arena.stopServer();
    arena.startServer();
    platform.device.setActive(true);
    arena.settle();
    EXPECT_TRUE(ann.api->connector().serverConnector().connected());
}

TEST_F(Portal, TheBackgroundMutesTheSoundAndALossMeanwhileIsReported) {
    ann.inApp("Ann");
    ann.start();
    ann.game->takeCalls();
    platform.device.setActive(false);
    EXPECT_TRUE(ann.sound.mute());
    platform.device.setActive(true);
    EXPECT_FALSE(ann.sound.mute());
    // A stay in the background without a loss is no news for the game; the sound manager alone is
    // muted and unmuted.
    EXPECT_THAT(ann.game->takeCalls(), IsEmpty());

    platform.device.setActive(false);
    arena.stopServer();
    // Drops what was recorded while inactive, so the report below must have come with the return
    // to the foreground.
    ann.game->takeCalls();
    platform.device.setActive(true);
    EXPECT_THAT(ann.game->takeCalls(), ElementsAre("disconnect background"));
}

TEST_F(Portal, AnAdvertNeedsAPageAndAConnectorThatAllowsIt) {
    // Two starts, because an advert is due after every second match. The result is the number of
    // hideGame calls since the host was built, not just the new ones.
    const auto advertsInTwoMatches = [](PortalHost& host) {
        host.api->startPostroll();
        host.api->startPostroll();
        return host.page.calls("hideGame").size();
    };
    ann.onCanvas("Ann");
    ann.start();
    EXPECT_EQ(advertsInTwoMatches(ann), 0U);

    ann.inApp("Ann");
    // inApp has taken the page away. Putting it back leaves the mobile mode as the sole obstacle,
    // which the next step removes.
    ann.platform.page = &ann.page;
    // Makes the facade choose its connector again, now the app's, which allows the post-roll.
    ann.api->GameReadyforLogin();
    EXPECT_EQ(advertsInTwoMatches(ann), 0U);

    ann.context.mobileMode = false;
    EXPECT_EQ(advertsInTwoMatches(ann), 1U);
    EXPECT_EQ(ann.game->takeCalls().back(), "mute");
    // The page is polled for the end of the advert, so the sound comes back after a short wait.
    ann.page.answer("getAdDoneShow", true);
    arena.pass(200);
    EXPECT_THAT(ann.game->takeCalls(), Contains("unmute"));
}

// A stored language wins over the browser's. In "es,de;q=0.5" the first entry is unknown, so "de"
// is taken without its weight. The stored 4 is no text and gives way to "nl"; "ja" and true lead
// to the default "en".
TEST_F(Portal, TheLanguageIsTheStoredOneOrElseTheFirstKnownOfTheBrowser) {
    const struct {
        Value stored;
        Value browser;
        std::string expected;
    } cases[] = {{"tr", "de-DE", "tr"}, {{}, "es,de;q=0.5", "de"}, {4, "nl", "nl"}, {{}, "ja", "en"}, {{}, true, "en"}};
    for (const auto& [stored, browser, expected] : cases) {
        PortalHost host(arena);
        // Written before start, since the language is chosen while the facade starts.
        host.storage.store("zb_lang").set("lang", stored);
        host.page.answer("zb_getBrowserLanguage", browser);
        host.start();
        EXPECT_EQ(host.uiTexts.language(), expected);
        EXPECT_EQ(host.gameTexts.language(), expected);
    }
    ann.start();
    ann.root().changeLanguage("pl");
    EXPECT_EQ(ann.gameTexts.language(), "pl");
    // A change is stored as well, so the next start finds it.
    EXPECT_EQ(ann.storage.store("zb_lang").get("lang"), "pl");
}

TEST_F(Portal, TheServerIsTheOneThatThePageNames) {
    WebServer site;
    // The shipped file is read before it is taken away further down, and then exists on the site
    // alone.
    site.serve("/game.xml", {{200, platform.files.read("sfs-config.xml")}});
    bob.inApp("Bob");
    bob.start();
    EXPECT_EQ(bob.root().zoneId(), "Brisvale");

    // Without the file, Ann's zone can come only from the address that her page names.
    platform.files.substitute("sfs-config.xml", std::nullopt);
    ann.onCanvas("Ann");
    ann.page.answer("getSFSConfig", site.url("/game.xml"));
    ann.start();
    EXPECT_EQ(ann.root().zoneId(), "Brisvale");
    EXPECT_EQ(ann.loginName(), "fb#Ann");
}

TEST_F(Portal, MissingOrBrokenFilesAreDoneWithout) {
    // No content stands for a missing file, the other for one that cannot be parsed.
    for (const auto& content : {std::optional<std::string>(), std::optional<std::string>("<broken")}) {
        for (const char* file : {"other.xml", "Users.xml", "postroll_whitelist.xml"}) {
            platform.files.substitute(file, content);
        }
        PortalHost host(arena);
        host.page.answer("getSFSConfig", "other.xml");
        host.start();
        // start has to get through without these files: the zone stays unset and the list of test
        // users empty.
        EXPECT_EQ(host.root().zoneId(), std::nullopt);
        EXPECT_THAT(host.root().testUsers(), IsEmpty());
    }
}

TEST_F(Portal, ChallengesGoOutOnlyFromTheLobby) {
    ann.inApp("Ann");
    bob.inApp("Bob");
    ann.start();
    bob.start();
    const PlayerPtr bobForAnn = ann.root().conn().playerManager().GetPlayerByName("Bob");
    const PlayerPtr annForBob = bob.root().conn().playerManager().GetPlayerByName("Ann");
    // quickStart is a toggle: the first call starts the search, the second one ends it. Bob sees
    // both, through his own record of Ann.
    for (const bool searching : {true, false}) {
        ann.api->quickStart();
        arena.settle();
        EXPECT_EQ(annForBob->isChallenging(), searching);
    }

    EXPECT_TRUE(ann.root().challengePlayer(bobForAnn));
    arena.settle();
    bob.root().acceptChallenge(annForBob);
    arena.settle();
    EXPECT_EQ(ann.api->gameManager().state(), GameManager::PLAYING);
    // The same challenge that was accepted from the lobby is refused during a match.
    EXPECT_FALSE(ann.root().challengePlayer(bobForAnn));

    ann.api->surrender();
    arena.settle();
    EXPECT_THAT(bob.game->takeCalls(), Contains(StartsWith("gameEnded WIN")));
}

TEST_F(Portal, ASinglePlayerMatchEndsInOnePostRollAndItsBonusReachesTheServer) {
    ann.inApp("Ann");
    ann.start();
    int cardUpdates = 0;
    count(ann.root(), Main::UPDATE_OWN_PLAYER_CARD, cardUpdates);
    ann.api->startSinglePlayer(std::make_shared<Player>("bot", "bot", false, true, false));
    EXPECT_EQ(ann.api->getOpponent()->userId(), "bot");
    ann.game->takeCalls();
    ann.api->leaveGame();
    // The match has been left already. The second call must neither run another post-roll nor
    // update the card again.
    ann.api->leaveSinglePlayer();
    EXPECT_FALSE(ann.api->singlePlayerMode());
    EXPECT_THAT(ann.game->takeCalls(), ElementsAre("unmute"));
    EXPECT_EQ(cardUpdates, 1);

    // A reference to the server's live account, next to a copy of its present state, so the
    // differences below are what the bonus changed.
    const standins::GameAccount& account = *arena.server.findAccount("fb#Ann");
    const standins::GameAccount before = account;
    // A full store of energy can only shrink.
    arena.server.changeSetting("energyPerResultBonus", "-2.5");
    arena.settle();
    ann.api->resultBonus(20, 3, 40);
    ann.api->saveUserSetting("colour", "red");
    arena.settle();
    // The setting of -2.5 takes 2 whole units away.
    EXPECT_EQ(account.energy - before.energy, -2);
    EXPECT_EQ(account.softCurrency - before.softCurrency, 20);
    EXPECT_EQ(account.hardCurrency - before.hardCurrency, 3);
    EXPECT_EQ(account.points - before.points, 40);
    EXPECT_EQ(account.settings.at("colour"), "red");
    // start has passed this name to the facade, as it has "colour" among the user settings.
    EXPECT_TRUE(ann.root().conn().configManager().containsKey("interstitialInterval"));
}

TEST_F(Portal, AContextHasOneFacadeWhichLeavesNothingBehind) {
    AppConnector::UserCallback leftWithTheApp;
    {
        // Ann and Bob stay unstarted in this test, so no other facade can hide what this host
        // leaves behind.
        PortalHost host(arena);
        host.inApp("");
        host.start();
        {
            // A second facade on the same context can be constructed and destroyed, but it refuses
            // to work and must leave the first one in place.
            APIManager second(host.context, *host.stage, host.game, *host.game);
            EXPECT_THROW(second.quickStart(), Error);
        }
        EXPECT_EQ(APIManager::inst(), &*host.api);
        EXPECT_EQ(host.game->parent(), Main::inst());
        EXPECT_EQ(host.stage->numChildren(), 1);
        EXPECT_THAT(Main::traceManager()->getTracesByCallLocation("Game"),
                    ElementsAre(Field(&Trace::message, "ApiManager is singleton, don't instantiate twice!!!")));
        // This copy of the callback outlives the app, the facade and the host.
        leftWithTheApp = host.app.waiting;
    }
    EXPECT_EQ(APIManager::inst(), nullptr);
    // The late answer must find nobody to log in, and must not touch the destroyed facade.
    leftWithTheApp(socialUser("Late"));
    arena.pass(200);
    EXPECT_EQ(arena.server.findAccount("fb#Late"), nullptr);
    EXPECT_EQ(platform.scheduler.timerCount(), 0);
}

} // namespace
} // namespace brisvale::test
