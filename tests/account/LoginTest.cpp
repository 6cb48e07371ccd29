/*
 * Starts the game's account side repeatedly on one data home and checks who is logged in
 * afterwards, what was sent and what was announced. Tests that need a special address change
 * rankingUrl or partnerUrl before the start, because a game receives both when it is constructed.
 * Where files, settings or a hosting page must differ, prepare() makes the game and start()
 * follows once they are in place. A second start on the same home then shows what the cached login
 * preserves.
 */
#include "account/AccountGame.h"
#include "platform/core/LogCapture.h"
#include "support/ScriptedPage.h"

namespace brisvale::test {
namespace {

using namespace testing;
using Login = AccountTest;

// The full sequence of a successful login in one record, with the hub's events interleaved with
// the manager's own. The club is the one the login brings, 0 for a player who has not chosen any.
Lines loginEvents(int club) {
    return {"hub:loginInProgress", "hub:loginStatusChanged", fmt::format("selectClub {}", club), "loginSuccess",
            "hub:loginSuccess"};
}

TEST_F(Login, ADeviceLoginSurvivesARestartAndALogout) {
    PlayerInfo first;
    {
        // The inner scopes end each game before the next one starts on the same data home, as a
        // restart would.
        const Game started = start();
        AccountGame& game = *started;
        EXPECT_THAT(game.takeEvents(), ElementsAre("hub:loginStatusChanged", "reloadedClublists"));
        EXPECT_THAT(game.takeRequests(), ElementsAre("/clublist", "/clubtabelle", "/clubtabelle?season=last"));
        EXPECT_FALSE(game->logedIn());

        game.loginByDevice("FifteenLetters1");
        first = game->playerInfo();
        // The social id is the name, an @ sent as %40, and the device id. The first login sends
        // all fifteen letters, while the store below keeps the shortened form, which is why the
        // login after the restart sends FifteenLet... instead.
        EXPECT_THAT(
            game.takeRequests(),
            ElementsAre(MatchesRegex("/login\\?socialid=FifteenLetters1%40[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"
                                     "&socialorigin=device&displayname=FifteenLetters1&[0-9]{1,3}")));
        EXPECT_EQ(game.takeEvents(), loginEvents(0));
        EXPECT_EQ(game.stored("zb_bv_user"), (Value::Record{{"userId", first.socialId},
                                                            {"origin", "device"},
                                                            {"name", "FifteenLet..."},
                                                            {"dbId", 1},
                                                            {"clubId", 0}}));
        // settle() lets the choice reach the service before the game ends. The third start begins
        // logged out, so the club 4 it finds must come from the service's login answer.
        game->selectClub(4);
        game.settle();
    }
    {
        const Game started = start();
        AccountGame& game = *started;
        EXPECT_TRUE(game->logedIn());
        EXPECT_EQ(game->playerInfo().dbId, first.dbId);
        EXPECT_EQ(game.push.tags().at("clubid"), "4");
        EXPECT_THAT(game.takeRequests(), Contains(HasSubstr("&displayname=FifteenLet...&")));

        game.takeEvents();
        game->logout();
        EXPECT_THAT(game.takeEvents(), ElementsAre("hub:loginStatusChanged", "selectClub -1"));
        EXPECT_EQ(game->playerInfo().id(), "");
    }
    const Game started = start();
    AccountGame& game = *started;
    EXPECT_FALSE(game->logedIn());
    // A device id made anew would now come out differently.
    game.frames(1);
    game.loginByDevice("FifteenLetters1");
    // The same social id means that the device id outlived both the restart and the logout.
    EXPECT_EQ(game->playerInfo().socialId, first.socialId);
    EXPECT_EQ(game->playerInfo().club, 4);
}

TEST_F(Login, AFirstLoginWithoutTheServiceGoesOnOffline) {
    // Must precede start(), which passes the address on to the new game.
    rankingUrl = AccountGame::NOWHERE;
    const Game started = start();
    AccountGame& game = *started;
    game.takeEvents();

    game.loginByDevice("Mira");
    EXPECT_EQ(game.takeEvents(), loginEvents(0));
    EXPECT_EQ(game->playerInfo().id(), "Mira");
    EXPECT_EQ(game->playerInfo().dbId, -1);
    EXPECT_THAT(game.push.tags(), IsEmpty());
    game.takeRequests();
    game->addScore(700, 500);
    EXPECT_THAT(game.takeRequests(), IsEmpty()) << "no table, so no club to credit";

    // No waiting between the two calls, so the login fails only after the logout. The offline
    // fallback seen above must not bring Mira back then.
    game->loginbyDeviceId("Mira");
    game->logout();
    game.settle();
    EXPECT_FALSE(game->logedIn()) << "a login that fails after a logout has nobody to fall back on";
}

TEST_F(Login, NoAnswerHoweverBrokenStopsTheStartOrLosesTheCachedLogin) {
    const Lines answers{"", "Service unavailable", "<user><id>9</id><na", "<html><body>Welcome</body></html>",
                        "<user>" + std::string(5'000'000, 'x') + "</user>"};
    for (const bool facebook : {false, true}) {
        // The previous round left both addresses pointing elsewhere, and the login to be cached
        // needs working services.
        rankingUrl = services.rankingUrl();
        partnerUrl = services.partnerUrl();
        Value::Record cached;
        {
            const Game game = start();
            if (facebook) {
                (*game)->faceBookLogin();
                game->enterSocialName("Mira");
            } else {
                game->loginByDevice("Mira");
            }
            // A copy, since the store it is read from ends with this game.
            cached = game->stored("zb_bv_user");
        }
        // The services live through both rounds, so the device player got id 1 and the Facebook
        // player id 2. The stored record has to stay unchanged as well, because the next start in
        // the loop relies on it.
        const auto expectOffline = [&](AccountGame& game) {
            EXPECT_TRUE(game->logedIn());
            EXPECT_EQ(game->playerInfo().dbId, facebook ? 2 : 1);
            EXPECT_EQ(game->playerInfo().origin, facebook ? "fb" : "device");
            EXPECT_EQ(game.stored("zb_bv_user"), cached);
        };
        for (const std::string& answer : answers) {
            // Forty characters are enough to tell the answers apart and keep the one with five
            // million out of a failure message.
            SCOPED_TRACE(answer.substr(0, 40));
            answerAlways(answer);
            expectOffline(*start());
        }
        rankingUrl = partnerUrl = AccountGame::NOWHERE;
        expectOffline(*start());
    }
}

TEST_F(Login, AnUnreadableConfigurationEndsTheStartWithAnErrorThatNamesIt) {
    for (const auto& [content, reason] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {std::nullopt, "No such file"},
             {"<data><web", "login_config.xml"},
             {"<data><loginUrl>page</loginUrl></data>", "names no webserviceUrl"}}) {
        rankingUrl = "";
        // prepare() leaves the manager unmade, so the file can be replaced before start() reads
        // it. An absent content stands for a missing file.
        const Game started = prepare();
        AccountGame& game = *started;
        game.files.substitute("login_config.xml", content);
        EXPECT_THAT([&] { game.start(); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("login_config.xml"), HasSubstr(reason))));
    }
}

TEST_F(Login, TheConfigurationNamesTheServiceUnlessASettingDoes) {
    rankingUrl = "";
    const Game started = prepare();
    AccountGame& game = *started;
    // Both values are wrapped in white space that must be trimmed: loginUrl() returns page without
    // its blanks, and the 18 clubs arrive only if the address works without its line breaks.
    game.files.substitute("login_config.xml",
                          fmt::format("<data><loginUrl> page </loginUrl><webserviceUrl>\n {}\n</webserviceUrl></data>",
                                      services.rankingUrl()));
    game.start();
    EXPECT_EQ(game->loginUrl(), "page");
    EXPECT_EQ(game->clubNameList().size(), 18U);

    EventDispatcher secondStage;
    game.takeEvents();
    game->registerStage(secondStage);
    game->triggerQuorvikLogin();
    // The event is expected once, although another dispatcher has been registered since the start.
    EXPECT_THAT(game.takeEvents(), ElementsAre("requestLoginwindow"));
}

TEST_F(Login, OnlyASignedCookieOfTheHostingPageLogsIn) {
    // printf '77twelve~charsMira' | openssl dgst -md5, and printf 'twelve~chars' | openssl dgst -md5
    const std::string digest = "87fb1130cc978e3bfb24314286b930b5";
    // The digest covers user id, separator and nickname, so Mira's does not fit Eve. The fourth
    // cookie carries the digest of the bare separator, which fits its two empty fields, and is
    // refused all the same. The last shows that order does not matter, that a part without a value
    // is skipped, and that a nickname ends at a second equals sign: Mira=more gives Mira.
    const std::vector<std::pair<Value, bool>> cookies{{"userid=77&nickname=Eve&md5=" + digest, false},
                                                      {"", false},
                                                      {42, false},
                                                      {"userid=&nickname=&md5=955c00678f01effc31307c4ad9700c41", false},
                                                      {"x&md5=" + digest + "&nickname=Mira=more&userid=77", true}};
    for (const auto& [cookie, accepted] : cookies) {
        // Declared before the game, so that it outlives the manager that asks it.
        ScriptedPage page;
        page.answer("getCookie", cookie);
        const Game started = prepare();
        AccountGame& game = *started;
        // Separator and page have to be in place before start(), during which the cookie is read.
        game.settings.set("partner.cookieSeparator", "twelve~chars");
        game.recorded.page = &page;
        game.start();
        EXPECT_THAT(page.calls("getCookie"), ElementsAre(Value::List{"teilnehmer"}));
        EXPECT_EQ(game->logedIn(), accepted) << cookie.asText();
        // The nickname becomes the social id, not the user id 77.
        EXPECT_EQ(game->playerInfo().socialId, accepted ? "Mira" : "");
        EXPECT_EQ(game->playerInfo().origin, accepted ? "quorvik" : "");
    }
}

TEST_F(Login, TheContainerIsMobileUnlessAPageHostsTheGame) {
    EXPECT_EQ(WebServiceManager::socialContainer(), "mobile");
    ScriptedPage page;
    // With a page present, nothing is assumed: no answer and the text undefined both give an empty
    // result, and a real name is passed through.
    outside.platform.page = &page;
    EXPECT_EQ(WebServiceManager::socialContainer(), std::nullopt);
    page.answer("getSocialContainer", "undefined");
    EXPECT_EQ(WebServiceManager::socialContainer(), std::nullopt);
    page.answer("getSocialContainer", "fb");
    EXPECT_EQ(WebServiceManager::socialContainer(), "fb");
}

} // namespace
} // namespace brisvale::test
