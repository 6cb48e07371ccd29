/*
 * Plays through the ways to log in, log out and link an account, and through what happens when the
 * servers are slow, broken or absent. The game runs as a child process, while the servers that it
 * is pointed at often live in this process, where a test can hold, fail or count their requests.
 * Tests that hold a request drive the game by taps and real-time waits, because settling would
 * wait for the held answer. Most checks on repeated presses compare the number of requests, which
 * shows a second sign-in even where the screen looks right.
 */
#include "e2e/DrivenGame.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "standins/web/WebStandIns.h"
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

namespace brisvale::test {
namespace {

// In frames, at the same rate as `waitFor` counts its limit.
constexpr int SECOND = 60;

// Needs the partner's form to be open. The last press settles the network, so the verdict has
// arrived when this returns, and it must not be used while a request is held.
void signInAsPartner(DrivenGame& game, const std::string& login, const std::string& password) {
    game.press("LoginInput");
    game.send("type " + login);
    game.press("PWInput");
    game.send("type " + password);
    game.press("btnLogin");
}

/// Logs in by name as Grace and opens the partner's form, to link her to an account of the partner.
void openALinkAsGrace(DrivenGame& game) {
    game.logIn("Grace");
    game.press("linkAccount");
    game.press("btnQuorvik");
}

// An empty name must leave the player at the login box, which the repeated presses of "input"
// prove, since they need that field on offer.
TEST(Login, TheNameFieldTakesTwentyLettersAndDigitsAndNoEmptyName) {
    const TemporaryFolder home;
    DrivenGame game(home);
    game.press("accept");
    EXPECT_TRUE(game.shows("Tap here")) << "the prompt is no name";
    game.press("input");
    game.press("accept");
    game.press("input");
    game.send("type Zoë_von der-Straße 0123456789");
    // The letters outside ASCII, the underscore, the hyphen and the spaces drop out, which leaves
    // the 13 letters "ZovonderStrae". Seven digits fill up the twenty places, and 7, 8 and 9 are
    // lost.
    EXPECT_TRUE(game.shows("ZovonderStrae0123456"));

    // Taps outside the field to leave it. `shows` compares whole texts, so "Ada" would not be
    // found if the earlier name were still in front of it.
    game.send("tap 5 5");
    game.press("input");
    game.send("type Ada");
    game.send("key enter");
    game.waitUntilAt("main");
    EXPECT_TRUE(game.shows("Ada")) << "coming back to the field clears it";
}

TEST(Login, ALogoutLeadsToTheLoginBoxAndANewLogin) {
    const TemporaryFolder home;
    {
        DrivenGame game(home);
        game.logInThroughTheSocialNetwork("Ada");
        game.press("logout");
        EXPECT_EQ(game.place(), "launch");
        game.send("key back");
        EXPECT_FALSE(game.offers("btnConfirm"));

        game.logIn("Grace");
        EXPECT_TRUE(game.shows("Grace"));
        EXPECT_FALSE(game.shows("Ada"));
        game.startRun("quickStart");
        game.surrender();
        EXPECT_EQ(game.place(), "result");
    }
    // The first game has ended with its block, so this one knows the player only from what was
    // saved: the later login, not the one that was logged out.
    DrivenGame game(home);
    game.waitUntilAt("main");
    EXPECT_TRUE(game.shows("Grace"));
}

TEST(Login, ThePartnerFormBlocksTheBoxAndSaysWhenThePasswordIsWrong) {
    const TemporaryFolder home;
    // The account is put into the home before the game starts on it.
    standins::WebStandIns::addAccount(TestPlatform().settings, home.path(), {"ada", "analytical", "Countess"});
    const std::string complaint = "That didn’t work. Check your user name and password.";
    DrivenGame game(home);

    game.press("partnerLogin");
    EXPECT_FALSE(game.offers("accept"));
    signInAsPartner(game, "ada", "difference");
    EXPECT_TRUE(game.shows(complaint));
    // The password must not be drawn in clear text in its field.
    EXPECT_FALSE(game.shows("difference"));
    game.press("btnClose");

    // Opening the form again must clear the old complaint, or it would seem to judge the next try.
    game.press("partnerLogin");
    EXPECT_FALSE(game.shows(complaint));
    signInAsPartner(game, "ada", "analytical");
    game.waitUntilAt("main");
    EXPECT_TRUE(game.shows("Countess"));
}

// Ada's login first ties the partner's account to a player of its own. Grace's attempt to link the
// same account must then show an error, and she must stay logged in and free to try again.
TEST(Login, LinkingAnAccountThatIsInUseIsRefusedInPlainSight) {
    const TemporaryFolder home;
    standins::WebStandIns::addAccount(TestPlatform().settings, home.path(), {"ada", "analytical", "Countess"});
    DrivenGame game(home);
    game.press("partnerLogin");
    signInAsPartner(game, "ada", "analytical");
    game.press("logout");
    openALinkAsGrace(game);
    signInAsPartner(game, "ada", "analytical");
    game.press("closeError");
    EXPECT_TRUE(game.shows("Grace"));
    EXPECT_TRUE(game.offers("linkAccount"));
}

/// The ranking service and the partner's servers, which count the requests, can hold their answers back and can fail
/// some.
class HeldService final {
public:
    HeldService() { _sound.accounts().add({"ada", "analytical", "Countess"}); }
    // A request may still be waiting in `answer`. Lifting the hold lets it finish before the
    // server and the other members go.
    ~HeldService() { setHolding(false); }

    /// A settings file that points a game here.
    std::string settingsIn(const TemporaryFolder& home) const {
        return home.write("settings.xml", fmt::format("<settings><ranking><url>{0}/{1}</url></ranking>"
                                                      "<partner><server>{0}</server><site>{0}</site></partner>"
                                                      "</settings>",
                                                      _server.url(), standins::RankingService::SERVLET));
    }

    /// Only of the requests whose path holds `part`, when one is given.
    void setHolding(bool holding, std::string part = {}) {
        // Waiting requests look at the new values once they are woken, so a call with another part
        // also releases those that no longer match. The default, an empty part, holds every
        // request.
        const std::scoped_lock lock(_mutex);
        _holding = holding;
        _held = std::move(part);
        _changed.notify_all();
    }

    /// With status 503, from now on.
    void failRequestsTo(std::string part) {
        const std::scoped_lock lock(_mutex);
        _failing = std::move(part);
    }

    // Counts requests as they arrive, so one that is being held is included. Tests use this to
    // learn that a request is under way.
    int requestsTo(std::string_view part) {
        const std::scoped_lock lock(_mutex);
        return static_cast<int>(
            std::ranges::count_if(_paths, [part](const auto& path) { return contains(path, part); }));
    }

private:
    standins::Reply answer(const standins::Request& request) {
        // Runs on the server's threads. The path is noted before the wait, so that a held request
        // can be seen. The wait gives up the lock, which lets other requests in and lets the test
        // call `setHolding`.
        std::unique_lock lock(_mutex);
        _paths.push_back(request.path());
        _changed.wait(lock, [&] { return !_holding || !contains(request.path(), _held); });
        // Checked after the hold, so a request that was held fails too when its path was named in
        // the meantime.
        if (!_failing.empty() && contains(request.path(), _failing)) {
            return {.status = 503};
        }
        return _sound.answer(request);
    }

    TestPlatform _platform;
    // Uses the settings and the clock of the platform, which must therefore be declared before it.
    standins::WebStandIns _sound{_platform.settings, _platform.clock, {}};
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _holding = false;
    std::string _held;
    std::vector<std::string> _paths;
    std::string _failing;
    // Last, so that it stops before the rest goes.
    standins::HttpServer _server{[this](const standins::Request& request) { return answer(request); }};
};

/// Taps "Go!" twice while the first sign-in is still on its way, as an impatient finger does.
void pressGoTwice(DrivenGame& game, HeldService& service) {
    game.press("LoginInput");
    game.send("type ada");
    game.press("PWInput");
    game.send("type analytical");
    game.waitFor("the form", [&] { return game.offers("btnLogin"); });
    // The place is noted now, because the button is no longer offered after the first tap and
    // `press` would wait for it in vain. The first two numbers are the point to tap.
    const std::vector<int> go = game.state()["buttons"]["btnLogin"];
    service.setHolding(true);
    for (int tap = 0; tap < 2; ++tap) {
        game.send(fmt::format("tap {} {}", go[0], go[1]));
        // Half a second of frames and no "settle", since the request of the first tap is being
        // held.
        game.frames(30);
    }
    EXPECT_FALSE(game.offers("btnLogin"));
    service.setHolding(false);
}

// Goes through the same double tap twice: once to log in, and once to link, where a refusal is due
// because the account belongs to the first player.
TEST(Login, GoIsTakenOnceWhileTheSignInIsUnderWay) {
    HeldService service;
    const TemporaryFolder home;
    DrivenGame game(home, {"--settings", service.settingsIn(home)});
    game.press("partnerLogin");
    pressGoTwice(game, service);
    game.waitUntilAt("main");
    EXPECT_TRUE(game.shows("Countess"));
    EXPECT_EQ(service.requestsTo("/AUTH/"), 1);
    EXPECT_EQ(service.requestsTo("/login"), 1);

    // Linking, under the busy spinner.
    game.press("logout");
    openALinkAsGrace(game);
    pressGoTwice(game, service);
    game.waitFor("the refusal", [&] { return game.offers("closeError"); });
    EXPECT_EQ(service.requestsTo("/AUTH/"), 2);
    EXPECT_EQ(service.requestsTo("/linkaccount"), 1);
    game.press("closeError");
    // One is Ada's login through the partner and the other is Grace's by name.
    EXPECT_EQ(service.requestsTo("/login"), 2) << "a second sign-in would log in where it was to link";
    EXPECT_TRUE(game.shows("Grace"));
}

// Only the linking request fails; the sign-in at the partner before it works. The button has to
// come back, and the second press types nothing anew, so the form must have kept what was entered.
TEST(Login, AFailedLinkLeavesTheFormReadyForAnotherTry) {
    HeldService service;
    const TemporaryFolder home;
    DrivenGame game(home, {"--settings", service.settingsIn(home)});
    openALinkAsGrace(game);
    service.failRequestsTo("/linkaccount");
    pressGoTwice(game, service);
    game.waitFor("the form to take a press again", [&] { return game.offers("btnLogin"); });
    EXPECT_EQ(service.requestsTo("/linkaccount"), 1);
    game.press("btnLogin");
    EXPECT_EQ(service.requestsTo("/linkaccount"), 2);
    EXPECT_TRUE(game.shows("Grace"));
}

using Places = std::map<std::string, std::vector<int>>;

// Notes where controls are while they are on offer, so that the same spots can be tapped once they
// are not. `at` throws for a control that is missing.
Places placesOf(const DrivenGame& game, const std::vector<std::string>& controls) {
    Places places;
    for (const std::string& control : controls) {
        places[control] = game.state()["buttons"].at(control).get<std::vector<int>>();
    }
    return places;
}

/// Whether or not anything there still takes a touch.
void tapAt(DrivenGame& game, const std::vector<int>& place) {
    game.send(fmt::format("tap {} {}", place[0], place[1]));
    game.frames(10);
}

/// A held request keeps the network from settling, so this gives the others real time to arrive between frames.
void waitWithoutSettling(DrivenGame& game, const std::string& what, const std::function<bool()>& done) {
    // Measured in real time, unlike `waitFor`, because the answers come from threads of this
    // process that need it. The pause leaves them some, and the frames after it let the game take
    // in what has arrived and refresh the state.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error("waited in vain for {}, and saw {}", what, game.state().dump());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        game.frames(6);
    }
}

void tapWhenOffered(DrivenGame& game, const std::string& control) {
    waitWithoutSettling(game, control, [&] { return game.offers(control); });
    // The place comes from the state of the last look, so no frames pass between finding the
    // control and tapping it.
    tapAt(game, game.state()["buttons"][control]);
}

void typeIntoPartnerForm(DrivenGame& game) {
    tapWhenOffered(game, "LoginInput");
    game.send("type ada");
    tapWhenOffered(game, "PWInput");
    game.send("type analytical");
}

void enterSocialName(DrivenGame& game, const std::string& name) {
    tapWhenOffered(game, "socialName");
    game.send("type " + name);
    game.send("key enter");
    game.frames(10);
}

/// Opens the partner form by that button, sends it, and closes it while its request is under way.
std::function<void(DrivenGame&)> partnerFormClosedAtOnce(const char* opener) {
    // Captures the pointer and not a copy of the text, so the name has to outlive the returned
    // function, as a string literal does.
    return [opener](DrivenGame& game) {
        tapWhenOffered(game, opener);
        typeIntoPartnerForm(game);
        tapWhenOffered(game, "btnLogin");
        tapWhenOffered(game, "btnClose");
    };
}

/// Each starts a sign-in or a link from the launch box or the link popup, and leaves it under way.
struct WayIn {
    const char* name;
    std::function<void(DrivenGame&)> take;
};

// The first entry of each list has to stay the social network: the test of a link that answers
// after a logout takes it by its index.
const std::vector<WayIn>& waysIn(bool linking) {
    static const std::vector<WayIn> launch{
        {"the social network",
         [](DrivenGame& game) {
             tapWhenOffered(game, "socialLogin");
             enterSocialName(game, "Ada");
         }},
        {"the partner form, closed at once", partnerFormClosedAtOnce("partnerLogin")}};
    static const std::vector<WayIn> link{{"the social network",
                                          [](DrivenGame& game) {
                                              tapWhenOffered(game, "btnFB");
                                              enterSocialName(game, "Ada");
                                          }},
                                         {"the partner form, closed at once", partnerFormClosedAtOnce("btnQuorvik")}};
    return linking ? link : launch;
}

/// What a player does who thinks that the first try did not take: taps where every way in was, and goes through what
/// opens.
void tryAgainEverywhere(DrivenGame& game, const Places& places) {
    // The map is sorted by name, so at the launch "accept" comes first, then "partnerLogin" and
    // "socialLogin". The "input" field is no way in by itself and is skipped.
    for (const auto& [control, place] : places) {
        if (control == "input") {
            continue;
        }
        if (control == "accept") {
            // A name is typed first, because "accept" does nothing with an empty one and the tap
            // would then prove nothing.
            tapAt(game, places.at("input"));
            game.send("type Eve");
        }
        tapAt(game, place);
        // If a press was taken after all, the form that it opened is filled in and sent, so that
        // the mistake shows up as one more request.
        if (game.offers("socialName")) {
            enterSocialName(game, "Bob");
        }
        if (game.offers("btnLogin")) {
            typeIntoPartnerForm(game);
            tapWhenOffered(game, "btnLogin");
            tapWhenOffered(game, "btnClose");
        }
    }
    // The enter key logs in as well, without the "accept" button, so it gets a try of its own. The
    // link popup has no such field.
    if (places.contains("input")) {
        tapAt(game, places.at("input"));
        game.send("type Eve");
        game.send("key enter");
        game.frames(10);
    }
}

// Holds every request from the moment that the way in is taken, then tries all the others. After
// the release there must have been one sign-in and one login, whichever way was first.
TEST(Login, AtTheLaunchNoWayInTakesAPressWhileASignInIsUnderWay) {
    for (const WayIn& way : waysIn(false)) {
        SCOPED_TRACE(way.name);
        HeldService service;
        const TemporaryFolder home;
        DrivenGame game(home, {"--settings", service.settingsIn(home)});
        const std::vector<std::string> box{"socialLogin", "partnerLogin", "input", "accept"};
        // All four have to be there at once, since `placesOf` throws for one that is missing.
        game.waitFor("the login box",
                     [&] { return std::ranges::all_of(box, [&](auto& c) { return game.offers(c); }); });
        const Places places = placesOf(game, box);

        service.setHolding(true);
        way.take(game);
        for (const char* control : {"socialLogin", "partnerLogin", "accept"}) {
            EXPECT_FALSE(game.offers(control)) << control;
        }
        tryAgainEverywhere(game, places);
        service.setHolding(false);
        game.waitUntilAt("main");
        // Gives a stray second request the time to be sent and answered before the counting.
        game.frames(SECOND);
        game.send("settle");
        EXPECT_EQ(service.requestsTo("/AUTH/"), 1);
        EXPECT_EQ(service.requestsTo("/FEED/"), 1);
        EXPECT_EQ(service.requestsTo("/login"), 1);
    }
}

// A link may be started on one visit to the main screen and met again on the next. The popup that
// is built then must also know that one is under way.
TEST(Login, NoLinkTakesAPressWhileALinkIsUnderWayOnAnyScreen) {
    for (const WayIn& way : waysIn(true)) {
        SCOPED_TRACE(way.name);
        HeldService service;
        const TemporaryFolder home;
        DrivenGame game(home, {"--settings", service.settingsIn(home)});
        game.logIn("Grace");
        game.press("linkAccount");
        const Places places = placesOf(game, {"btnFB", "btnQuorvik"});

        // Holds the sign-in alone, so that the other screens still get their answers while the
        // player walks through them.
        service.setHolding(true, "/AUTH/");
        way.take(game);
        // Every screen builds its own forms.
        tapWhenOffered(game, "rankings");
        tapWhenOffered(game, "home");
        tapWhenOffered(game, "linkAccount");
        EXPECT_FALSE(game.offers("btnFB"));
        EXPECT_FALSE(game.offers("btnQuorvik"));
        tryAgainEverywhere(game, places);
        service.setHolding(false);
        // The linking request goes out once the held sign-in is answered, so its arrival marks the
        // point from which a second one could follow.
        game.waitFor("the link", [&] { return service.requestsTo("/linkaccount") > 0; });
        game.frames(SECOND);
        game.send("settle");
        EXPECT_EQ(service.requestsTo("/AUTH/"), 1);
        EXPECT_EQ(service.requestsTo("/linkaccount"), 1);
        EXPECT_EQ(service.requestsTo("/login"), 1) << "a second verdict would log in where it was to link";
        EXPECT_EQ(game.place(), "main");
    }
}

// The held request is either the sign-in or the linking call after it. In both cases Grace logs
// out and Eve logs in before the answer comes, and it must then neither bring Grace back nor touch
// Eve.
TEST(Login, ALinkThatAnswersAfterALogoutChangesNothing) {
    for (const std::string held : {"/AUTH/", "/linkaccount"}) {
        SCOPED_TRACE(held);
        HeldService service;
        const TemporaryFolder home;
        DrivenGame game(home, {"--settings", service.settingsIn(home)});
        openALinkAsGrace(game);
        // This first link goes through, so one linking request has been counted before the second
        // link begins.
        signInAsPartner(game, "ada", "analytical");
        game.waitFor("the link", [&] { return service.requestsTo("/linkaccount") == 1; });

        // The box that offered the link still does, and the one of the next screen offers the logout.
        game.press("linkAccount");
        // The first link already asked once, so the held request is the one past what was asked so far.
        const int before = service.requestsTo(held);
        service.setHolding(true, held);
        waysIn(true)[0].take(game);
        waitWithoutSettling(game, "the held request", [&] { return service.requestsTo(held) > before; });
        tapWhenOffered(game, "rankings");
        tapWhenOffered(game, "home");
        tapWhenOffered(game, "logout");
        tapWhenOffered(game, "input");
        game.send("type Eve");
        tapWhenOffered(game, "accept");
        waitWithoutSettling(game, "the new player", [&] { return game.place() == "main" && game.shows("Eve"); });
        // Released only when Eve is on the main screen, so the answer is certain to meet another
        // player.
        service.setHolding(false);
        game.frames(SECOND);
        game.send("settle");
        game.frames(SECOND);
        EXPECT_TRUE(game.shows("Eve"));
        EXPECT_FALSE(game.shows("Grace"));
        // Held at "/linkaccount", the second request has already arrived and makes two. Held at
        // "/AUTH/", the link must stop there after the logout, so the first one stays alone.
        EXPECT_EQ(service.requestsTo("/linkaccount"), held == "/linkaccount" ? 2 : 1);
    }
}

TEST(Login, TheRankingAddressMayEndInASlash) {
    const TestPlatform platform;
    const standins::WebStandIns service(platform.settings, platform.clock, {});
    const TemporaryFolder home;
    DrivenGame game(home, {"--ranking-url", service.rankingUrl() + "/"});
    game.logIn("Ada");
    // The table appears only if the requests still find the service with the slash at the end of
    // its address.
    game.waitFor("the club table", [&] { return game.shows("Brisvale Rovers"); });
}

/// A ranking service that misbehaves until it is repaired, and from then on passes requests to a sound one.
class BrokenService : public testing::TestWithParam<std::pair<int, std::string>> {
protected:
    void answer(const httplib::Request& request, httplib::Response& response) {
        if (!repaired) {
            // The test's parameter is a status and a body, and both are given as the answer to any
            // request.
            std::tie(response.status, response.body) = GetParam();
            return;
        }
        httplib::Client client(_sound.partnerUrl());
        // Passes on the path and the parameters as a GET, without the headers of the original
        // request.
        const httplib::Result passed = client.Get(request.path, request.params, httplib::Headers());
        response.status = passed->status;
        response.body = passed->body;
    }

    std::string url() const { return _server.url(_sound.rankingUrl().substr(_sound.partnerUrl().size())); }

    // Atomic, since the test sets it while the server's threads read it.
    std::atomic<bool> repaired = false;

private:
    TestPlatform _platform;
    standins::WebStandIns _sound{_platform.settings, _platform.clock, {}};
    // Declared last and so destroyed first, while the sound service that its handler calls still
    // exists.
    LoopbackServer _server{[this](const auto& request, auto& response) { answer(request, response); }};
};

// The first run lasts two seconds and the second is given up at once, so the best distance must
// still be the first one. The distance is read before giving up, as the runner belongs to the
// running game.
void playAndKeepARecord(DrivenGame& game) {
    game.startRun("quickStart");
    game.frames(2 * SECOND);
    const std::string record = std::to_string(game.runner("distance")) + "m";
    game.surrender();
    game.startRun("BtnPlayAgain_ResultScreen");
    game.surrender();
    EXPECT_EQ(game.textAfter("Best so far"), record);
    game.press("BtnMainMenu_ResultScreen");
}

TEST_P(BrokenService, ThePlayerStillPlaysAndTheTablesRecover) {
    const TemporaryFolder home;
    markTutorialPlayed(home);
    DrivenGame game(home, {"--ranking-url", url()});
    game.logIn("Ada");
    playAndKeepARecord(game);

    // Tries again while the service is still broken, which must lead back to the error view and
    // not to a table.
    game.press("connect");
    EXPECT_FALSE(game.shows("Brisvale Rovers"));
    game.waitFor("the error view", [&] { return game.offers("connect"); });
    repaired = true;
    game.press("connect");
    game.waitFor("the club table", [&] { return game.shows("Brisvale Rovers"); });
    EXPECT_FALSE(game.offers("connect"));
}

// One case is an error status with no body. The other reports success but carries a web page with
// the bytes FF and FE, which never occur in UTF-8, so the content has to be checked as well as the
// status.
INSTANTIATE_TEST_SUITE_P(Login, BrokenService,
                         testing::Values(std::pair(503, ""), std::pair(200, "<html>\xFF\xFE Wi-Fi login")));

// Each request blocks its handler until the latch opens. The commands are sent one by one, without
// `press` and `waitFor`, because these settle after each step and would wait in real time for the
// silent server.
TEST(Login, AServiceThatNeverAnswersHoldsUpNeitherTheLoginNorARun) {
    // Declared before the server, whose handlers wait on it, so that it outlives them.
    std::latch testOver(1);
    const LoopbackServer silent([&](const auto& /*request*/, auto& /*response*/) { testOver.wait(); });
    const TemporaryFolder home;
    markTutorialPlayed(home);
    // Catches what a failed command throws, so that the latch below is opened in any case. The
    // game ends inside the block, while the server is still silent.
    EXPECT_NO_THROW({
        // Only the login is given the real time that it takes to give up.
        DrivenGame game(home, {"--ranking-url", silent.url()});
        for (const char* command : {"frames 300", "press input", "type Ada", "key enter", "settle", "press quickStart",
                                    "frames 120", "press BtnSkip_GameScreen", "frames 60"}) {
            game.send(command);
        }
        EXPECT_EQ(game.place(), "running");
    });
    // Lets the blocked handlers return before the server is destroyed. Otherwise its end could
    // wait for them for ever.
    testOver.count_down();
}

// Unlike the silent server, an address where nobody listens refuses the connection at once. Login,
// runs and the record must work from what is kept locally.
TEST(Login, WithNobodyListeningThePlayerLogsInPlaysAndIsRemembered) {
    const TemporaryFolder home;
    markTutorialPlayed(home);
    const std::vector<std::string> nowhere{"--ranking-url", "http://127.0.0.1:1/ranking"};
    {
        DrivenGame game(home, nowhere);
        game.logIn("Ada");
        playAndKeepARecord(game);
        game.press("rankings");
        game.waitFor("both error views", [&] { return game.offers("connect") && game.offers("connectPlayers"); });
    }
    DrivenGame game(home, nowhere);
    // Nothing is typed here: the login has to come from the home, as there is still no server to
    // ask.
    game.waitUntilAt("main");
}

} // namespace
} // namespace brisvale::test
