#include "e2e/DrivenGame.h"
#include "platform/core/Strings.h"
#include "standins/web/WebStandIns.h"
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>

namespace brisvale::test {
namespace {

constexpr int SECOND = 60;

void signInAsPartner(DrivenGame& game, const std::string& login, const std::string& password) {
    game.press("LoginInput");
    game.send("type " + login);
    game.press("PWInput");
    game.send("type " + password);
    game.press("btnLogin");
}

TEST(Login, TheNameFieldTakesTwentyLettersAndDigitsAndNoEmptyName) {
    const TemporaryFolder home;
    DrivenGame game(home);
    game.press("accept");
    EXPECT_TRUE(game.shows("Tap here")) << "the prompt is no name";
    game.press("input");
    game.press("accept");
    game.press("input");
    game.send("type Zoë_von der-Straße 0123456789");
    EXPECT_TRUE(game.shows("ZovonderStrae0123456"));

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
    DrivenGame game(home);
    game.waitUntilAt("main");
    EXPECT_TRUE(game.shows("Grace"));
}

TEST(Login, ThePartnerFormBlocksTheBoxAndSaysWhenThePasswordIsWrong) {
    const TemporaryFolder home;
    standins::WebStandIns::addAccount(TestPlatform().settings, home.path(), {"ada", "analytical", "Countess"});
    const std::string complaint = "That didn’t work. Check your user name and password.";
    DrivenGame game(home);

    game.press("partnerLogin");
    EXPECT_FALSE(game.offers("accept"));
    signInAsPartner(game, "ada", "difference");
    EXPECT_TRUE(game.shows(complaint));
    EXPECT_FALSE(game.shows("difference"));
    game.press("btnClose");

    game.press("partnerLogin");
    EXPECT_FALSE(game.shows(complaint));
    signInAsPartner(game, "ada", "analytical");
    game.waitUntilAt("main");
    EXPECT_TRUE(game.shows("Countess"));
}

TEST(Login, LinkingAnAccountThatIsInUseIsRefusedInPlainSight) {
    const TemporaryFolder home;
    standins::WebStandIns::addAccount(TestPlatform().settings, home.path(), {"ada", "analytical", "Countess"});
    DrivenGame game(home);
    game.press("partnerLogin");
    signInAsPartner(game, "ada", "analytical");
    game.press("logout");
    game.logIn("Grace");

    game.press("linkAccount");
    game.press("btnQuorvik");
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
    ~HeldService() { setHolding(false); }

    /// A settings file that points a game here.
    std::string settingsIn(const TemporaryFolder& home) const {
        return home.write("settings.xml", fmt::format("<settings><ranking><url>{0}/{1}</url></ranking>"
                                                      "<partner><server>{0}</server><site>{0}</site></partner>"
                                                      "</settings>",
                                                      _server.url(), standins::RankingService::SERVLET));
    }

    void setHolding(bool holding) {
        const std::scoped_lock lock(_mutex);
        _holding = holding;
        _changed.notify_all();
    }

    /// With status 503, from now on.
    void failRequestsTo(std::string part) {
        const std::scoped_lock lock(_mutex);
        _failing = std::move(part);
    }

    int requestsTo(std::string_view part) {
        const std::scoped_lock lock(_mutex);
        return static_cast<int>(
            std::ranges::count_if(_paths, [part](const auto& path) { return contains(path, part); }));
    }

private:
    standins::Reply answer(const standins::Request& request) {
        std::unique_lock lock(_mutex);
        _paths.push_back(request.path());
        _changed.wait(lock, [this] { return !_holding; });
        if (!_failing.empty() && contains(request.path(), _failing)) {
            return {.status = 503};
        }
        return _sound.answer(request);
    }

    TestPlatform _platform;
    standins::WebStandIns _sound{_platform.settings, _platform.clock, {}};
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _holding = false;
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
    const std::vector<int> go = game.state()["buttons"]["btnLogin"];
    service.setHolding(true);
    for (int tap = 0; tap < 2; ++tap) {
        game.send(fmt::format("tap {} {}", go[0], go[1]));
        game.frames(30);
    }
    EXPECT_FALSE(game.offers("btnLogin"));
    service.setHolding(false);
}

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
    game.logIn("Grace");
    game.press("linkAccount");
    game.press("btnQuorvik");
    pressGoTwice(game, service);
    game.waitFor("the refusal", [&] { return game.offers("closeError"); });
    EXPECT_EQ(service.requestsTo("/AUTH/"), 2);
    EXPECT_EQ(service.requestsTo("/linkaccount"), 1);
    game.press("closeError");
    EXPECT_EQ(service.requestsTo("/login"), 2) << "a second sign-in would log in where it was to link";
    EXPECT_TRUE(game.shows("Grace"));
}

TEST(Login, AFailedLinkLeavesTheFormReadyForAnotherTry) {
    HeldService service;
    const TemporaryFolder home;
    DrivenGame game(home, {"--settings", service.settingsIn(home)});
    game.logIn("Grace");
    game.press("linkAccount");
    game.press("btnQuorvik");
    service.failRequestsTo("/linkaccount");
    pressGoTwice(game, service);
    game.waitFor("the form to take a press again", [&] { return game.offers("btnLogin"); });
    EXPECT_EQ(service.requestsTo("/linkaccount"), 1);
    game.press("btnLogin");
    EXPECT_EQ(service.requestsTo("/linkaccount"), 2);
    EXPECT_TRUE(game.shows("Grace"));
}

TEST(Login, TheRankingAddressMayEndInASlash) {
    const TestPlatform platform;
    const standins::WebStandIns service(platform.settings, platform.clock, {});
    const TemporaryFolder home;
    DrivenGame game(home, {"--ranking-url", service.rankingUrl() + "/"});
    game.logIn("Ada");
    game.waitFor("the club table", [&] { return game.shows("Brisvale Rovers"); });
}

/// A ranking service that misbehaves until it is repaired, and from then on passes requests to a sound one.
class BrokenService : public testing::TestWithParam<std::pair<int, std::string>> {
protected:
    void answer(const httplib::Request& request, httplib::Response& response) {
        if (!repaired) {
            std::tie(response.status, response.body) = GetParam();
            return;
        }
        httplib::Client client(_sound.partnerUrl());
        const httplib::Result passed = client.Get(request.path, request.params, httplib::Headers());
        response.status = passed->status;
        response.body = passed->body;
    }

    std::string url() const { return _server.url(_sound.rankingUrl().substr(_sound.partnerUrl().size())); }

    std::atomic<bool> repaired = false;

private:
    TestPlatform _platform;
    standins::WebStandIns _sound{_platform.settings, _platform.clock, {}};
    LoopbackServer _server{[this](const auto& request, auto& response) { answer(request, response); }};
};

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

    game.press("connect");
    EXPECT_FALSE(game.shows("Brisvale Rovers"));
    game.waitFor("the error view", [&] { return game.offers("connect"); });
    repaired = true;
    game.press("connect");
    game.waitFor("the club table", [&] { return game.shows("Brisvale Rovers"); });
    EXPECT_FALSE(game.offers("connect"));
}

INSTANTIATE_TEST_SUITE_P(Login, BrokenService,
                         testing::Values(std::pair(503, ""), std::pair(200, "<html>\xFF\xFE Wi-Fi login")));

TEST(Login, AServiceThatNeverAnswersHoldsUpNeitherTheLoginNorARun) {
    std::latch testOver(1);
    const LoopbackServer silent([&](const auto& /*request*/, auto& /*response*/) { testOver.wait(); });
    const TemporaryFolder home;
    markTutorialPlayed(home);
    EXPECT_NO_THROW({
        // Only the login is given the real time that it takes to give up.
        DrivenGame game(home, {"--ranking-url", silent.url()});
        for (const char* command : {"frames 300", "press input", "type Ada", "key enter", "settle", "press quickStart",
                                    "frames 120", "press BtnSkip_GameScreen", "frames 60"}) {
            game.send(command);
        }
        EXPECT_EQ(game.place(), "running");
    });
    testOver.count_down();
}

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
    game.waitUntilAt("main");
}

} // namespace
} // namespace brisvale::test
