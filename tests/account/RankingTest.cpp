#include "account/AccountContext.h"
#include "account/AccountGame.h"

namespace brisvale::test {
namespace {

using namespace testing;

// Midnight UTC on 1 July 2026 in milliseconds, the first moment of season 07/2026; one less still
// belongs to 06/2026.
constexpr std::int64_t FIRST_OF_JULY = 1'782'864'000'000;
constexpr int MOSSBURY = 11;

class Ranking : public AccountTest {
protected:
    Ranking() {
        game.takeEvents();
        game.takeRequests();
    }

    // The login comes first, because the club request names the player by the id that the login
    // brings. Events and requests are dropped, so a test sees only what follows.
    void join(const std::string& name, int club) {
        game.loginByDevice(name);
        game->selectClub(club);
        game.takeEvents();
        game.takeRequests();
    }

    FameRows page(bool bestRun, bool currentSeason, int offset, int count) {
        FameRows rows;
        const auto keep = [&](const FameRows& answer) { rows = answer; };
        // The handle is held until settle() returns, and by then keep has filled the local rows.
        // Without an answer they stay empty, so an empty result alone does not prove that the
        // service replied.
        const Handle request = bestRun ? game->getPlayerBestFame(keep, currentSeason, offset, count)
                                       : game->getPlayerFame(keep, currentSeason, offset, count);
        game.settle();
        return rows;
    }

    Game started = start();
    AccountGame& game = *started;
};

// Writes rank, name, total fame and best run, as in 8. P8 192/108.
Lines shown(const FameRows& rows) {
    Lines lines;
    for (const PlayerFameRankingEntry& row : rows) {
        lines.push_back(fmt::format("{}. {} {}/{}", row.rank, row.name, row.fame, row.bestFame));
    }
    return lines;
}

TEST_F(Ranking, ClubsAreNamedInTheLanguageOfTheMoment) {
    EXPECT_EQ(game->getClubName(MOSSBURY), "Fans of Mossbury Athletic");
    EXPECT_EQ(game->getClubRawName(0), "No team chosen");
    game.texts.setLanguage("de");
    EXPECT_EQ(game->getClubName(MOSSBURY), "Fans von Mossbury Athletic");
    // The raw name does not follow the language; only the words around it do.
    EXPECT_EQ(game->getClubRawName(MOSSBURY), "Mossbury Athletic");
}

TEST_F(Ranking, TwoListRequestsInFlightListEachClubOnce) {
    const Game other = prepare();
    LoginEventHub hub;
    standins::LocalSocialSdk social(other->recorded, other->display);
    // A manager made by hand on a game that has not started, so that the listener is connected
    // before the first list can arrive.
    WebServiceManager manager(other->recorded, hub, social, other->push);
    std::vector<std::size_t> sizes;
    const Handle listener = manager.clubListLoaded.connect([&](const auto& clubs) { sizes.push_back(clubs.size()); });

    // Sets the first requests going. The reload then asks again before they are answered, and the
    // second list must neither double the 18 clubs nor be announced.
    other->scheduler.tick();
    manager.reloadTables();
    other->settle();
    EXPECT_EQ(manager.clubNameList().size(), 18U);
    EXPECT_THAT(sizes, ElementsAre(18U)) << "the club selection would make its rows again";
}

TEST_F(Ranking, AResultMovesTheClubUpAtOnceAndAtTheService) {
    game.loginByDevice("Mira");
    game.takeRequests();
    game->addScore(700, 500);
    EXPECT_THAT(game.takeRequests(), IsEmpty()) << "no club yet";

    game->selectClub(MOSSBURY);
    EXPECT_EQ(game.push.tags().at("clubid"), "11");
    EXPECT_THAT(game.takeRequests(), ElementsAre("/club?clubId=11&userId=1"));
    game->addScore(700, 500);
    // Read before any waiting, so the club has moved up without the service's answer. The later
    // check after the reload uses the service's own table.
    EXPECT_EQ(game->ranking()->front().id(), MOSSBURY);
    EXPECT_THAT(game.takeRequests(), ElementsAre("/result?userId=1&distance=500&fame=700"));
    // The key joins club 11 and season 06/2026, and so records for which month the player has
    // scored.
    EXPECT_THAT(game.stored("zb_bris_clubPoints"), ElementsAre(Pair("club_11_06/2026", true)));

    game->reloadTables();
    EXPECT_THAT(game.takeRequests(), ElementsAre("/clubtabelle"));
    EXPECT_EQ(game->ranking()->front().id(), MOSSBURY);
    // Fame counts as points; the distance of 500 does not.
    EXPECT_EQ(game->ranking()->front().points(), 700);
}

TEST_F(Ranking, AFailedResultKeepsItsPointsAndShowsAsAnErrorUntilTheNextTry) {
    game->selectClub(MOSSBURY);
    // The service knows no player 0.
    game->addScore(700, 500);
    EXPECT_THAT(game.takeEvents(), ElementsAre("clubRankingLoadError"));
    EXPECT_TRUE(game->rankingLoadError());
    EXPECT_EQ(game->ranking()->front().points(), 700);

    game->reloadTables();
    // Read right after the call: the new attempt clears the error, not its answer.
    EXPECT_FALSE(game->rankingLoadError());
    EXPECT_THAT(game.takeEvents(), ElementsAre("reloadTry", "reloadedClublists"));
}

TEST_F(Ranking, ANewSeasonStartsEmptyAndRewardsWhoScoredInTheLast) {
    join("Mira", MOSSBURY);
    game->addScore(700, 500);
    game.settle();
    // Still June by one millisecond, so the reload must not announce a won season.
    outside.clock.setEpochMs(FIRST_OF_JULY - 1);
    game->reloadTables();
    EXPECT_THAT(game.takeEvents(), Not(Contains("winSeason")));

    outside.clock.setEpochMs(FIRST_OF_JULY);
    game->reloadTables();
    // The reward is announced after the new tables, which already show the club at 0 for July and
    // at 700 for June.
    EXPECT_THAT(game.takeEvents(), ElementsAre("reloadTry", "reloadedClublists", "winSeason"));
    EXPECT_EQ(game->seasonName(true), "07/2026");
    EXPECT_EQ(game->seasonName(false), "06/2026");
    EXPECT_EQ(game->ranking()->front().points(), 0);
    EXPECT_EQ(game->rankingLastSeason()->front().points(), 700);
    EXPECT_THAT(page(false, true, 1, 25), IsEmpty());
    EXPECT_THAT(shown(page(false, false, 1, 25)), ElementsAre("1. Mira 700/700"));

    // This player never chose a club or scored, so the same season brings no reward. Mira gets
    // hers again at her next login.
    game.loginByDevice("Clubless");
    EXPECT_THAT(game.takeEvents(), Not(Contains("winSeason")));
    game.loginByDevice("Mira");
    EXPECT_EQ(game.takeEvents().back(), "winSeason");
}

TEST_F(Ranking, PagesComeFromARankOrAroundThePlayer) {
    // Fame falls from P1 to P9 while the best run rises.
    for (int i = 1; i <= 9; ++i) {
        join(fmt::format("P{}", i), MOSSBURY);
        // Player i ends with 100 + i + 100 - 2i = 200 - i in total and a best run of 100 + i. P8
        // therefore has 108 + 84 = 192 and 108, and the two rankings run in opposite directions.
        game->addScore(100 + i, 1);
        game->addScore(100 - 2 * i, 1);
        game.settle();
    }
    EXPECT_THAT(shown(page(false, true, 8, 25)), ElementsAre("8. P8 192/108", "9. P9 191/109"));
    EXPECT_EQ(game->totalFameEntries(), 9);
    EXPECT_THAT(shown(page(true, true, 0, 2)), ElementsAre("1. P9 191/109", "2. P8 192/108"));
    EXPECT_THAT(page(false, true, 10, 25), IsEmpty());
    // An offset of -1 asks for the rows around the player. P9 logged in last and is ninth of nine,
    // so the window moves up to 7 to 9 instead of running past the end.
    EXPECT_THAT(shown(page(false, true, -1, 3)), ElementsAre(StartsWith("7."), StartsWith("8."), StartsWith("9. P9")));

    game.loginByDevice("P4");
    EXPECT_THAT(shown(page(false, true, -1, 3)), ElementsAre(StartsWith("3."), StartsWith("4. P4"), StartsWith("5.")));
    // By best run P4 comes after P9 to P5, hence rank 6 here and rank 4 by fame.
    EXPECT_THAT(shown(page(true, true, -1, 3)), ElementsAre(StartsWith("5."), StartsWith("6. P4"), StartsWith("7.")));

    game->logout();
    game.takeRequests();
    // With nobody logged in there is no player to centre on, so neither a user id nor an offset is
    // sent.
    page(false, true, -1, 25);
    page(true, false, 26, 25);
    EXPECT_THAT(game.takeRequests(),
                ElementsAre("/fameranking?count=25", "/bestfameranking?season=last&offset=26&count=25"));
}

TEST_F(Ranking, EveryPageGoesToTheLatestCallbackOfItsKind) {
    Lines calls;
    const Handle first = game->getPlayerFame([&](const FameRows&) { calls.emplace_back("replaced"); });
    const Handle best = game->getPlayerBestFame([&](const FameRows&) { calls.emplace_back("best"); });
    const Handle second = game->getPlayerFame([&](const FameRows&) { calls.emplace_back("latest"); });
    game.settle();
    // Two fame requests give two answers, and both reach the second callback, which has replaced
    // the first. The best-run callback is kept apart. The order of arrival is left open.
    EXPECT_THAT(calls, UnorderedElementsAre("latest", "latest", "best"));
}

TEST_F(Ranking, AnAnswerThatIsNotXmlIsDropped) {
    answerAlways("<clubs><club><id>1");
    const Game other = start();
    const Handle request = (*other)->getPlayerFame([](const FameRows&) { FAIL(); });
    // Neither new lists nor a load error are announced, and the callback, which would fail the
    // test, is not called.
    EXPECT_THAT(other->takeEvents(), ElementsAre("hub:loginStatusChanged"));
    EXPECT_FALSE((*other)->ranking());
    EXPECT_FALSE((*other)->rankingLoadError());
}

TEST_F(Ranking, AnAnswerPastTheLimitIsRefusedHoweverLittleItHolds) {
    const std::string page = "<ranking><total>1</total><rangliste><eintrag><rang>1</rang><name>Ada</name><fame>5</fame>"
                             "<bestfame>5</bestfame></eintrag></rangliste></ranking>";
    // The first padding makes the answer exactly as long as the limit, the second one byte longer.
    // White space after the root element is valid XML, so length alone decides between the two.
    for (const auto& [padding, taken] : {std::pair{AccountContext::MAX_ANSWER_BYTES - page.size(), true},
                                         std::pair{AccountContext::MAX_ANSWER_BYTES - page.size() + 1, false}}) {
        answerAlways(page + std::string(padding, ' '));
        Game other = start();
        bool shown = false;
        const Handle request = (*other)->getPlayerFame([&](const FameRows& rows) { shown = rows.size() == 1; });
        other->settle();
        EXPECT_EQ(shown, taken) << padding;
    }
}

} // namespace
} // namespace brisvale::test
