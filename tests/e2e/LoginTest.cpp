#include "e2e/DrivenGame.h"
#include "standins/web/WebStandIns.h"
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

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
