/*
 * Checks the club table on the main screen and on the ranking screen by reading the rows as they
 * are drawn. Tests change the scripted service or send a score event, let time pass, and compare
 * whole lines of text. Scores sent as events change just the display, so a reload brings the
 * service's own numbers back.
 */
#include "screens/MenuGame.h"
#include "screens/tables/ClubHighScoreTableRankingScreen.h"
#include "screens/tables/ClubHighScoreTableScene.h"
#include "screens/tables/ListItem.h"

namespace brisvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// What the player reads from the top down, as in "2 Oldmill 850 *" for the marked row.
Lines shownRows(const ClubTableBase& table) {
    // Sorting by height gives the order seen on the screen, whatever the order in the list. Two
    // rows at one height would fall into one entry and show up as a missing line. Rows must stand
    // exactly 80 apart from 0 on, so a table that is still moving fails here.
    std::map<double, std::string> byHeight;
    for (const NodePtr& row : table.list().items()) {
        const Lines texts = MenuGame::textsOf(*row);
        byHeight[row->y()] = fmt::format("{} {} {}{}", texts.at(0), texts.at(2), texts.at(3),
                                         row->childByName("marker")->visible() ? " *" : "");
    }
    Lines rows;
    for (const auto& [y, line] : byHeight) {
        EXPECT_EQ(y, 80.0 * static_cast<double>(rows.size())) << line;
        rows.push_back(line);
    }
    return rows;
}

class ClubTablesTest : public MenuTest {
protected:
    static Lines mainRows() { return shownRows(*ClubHighScoreTableScene::inst()); }
    static Lines rankingRows() { return shownRows(*ClubHighScoreTableRankingScreen::inst()); }
    void score(int club, int fame) { display.classic().dispatch(ClubAddScoreEvent::SCOREADD, {club, fame}); }

    void reload() {
        account->reloadTables();
        frames(2);
    }

    const Lines unchanged{"1 Ravens 900", "2 Mudbrook 800", "3 Harbour 700", "4 Oldmill 600 *"};
};

TEST_F(ClubTablesTest, AClubClimbsPastThoseWithFewerPoints) {
    struct Case {
        int club;
        int fame;
        Lines rows;
    };
    // Club 4 starts with 600 points. With 250 more it passes 800, but with 100 more it merely ties
    // with Harbour at 700 and stays below. The leader gains without moving, and the unknown club
    // 99 changes nothing.
    const std::vector<Case> cases{
        {4, 250, {"1 Ravens 900", "2 Oldmill 850 *", "3 Mudbrook 800", "4 Harbour 700"}},
        {4, 100, {"1 Ravens 900", "2 Mudbrook 800", "3 Harbour 700", "4 Oldmill 700 *"}},
        {4, 400, {"1 Oldmill 1.000 *", "2 Ravens 900", "3 Mudbrook 800", "4 Harbour 700"}},
        {1, 5, {"1 Ravens 905", "2 Mudbrook 800", "3 Harbour 700", "4 Oldmill 600 *"}},
        {99, 500, unchanged},
    };
    enter();
    for (const Case& each : cases) {
        score(each.club, each.fame);
        pass(1200);
        EXPECT_EQ(mainRows(), each.rows);
        reload();
        EXPECT_EQ(mainRows(), unchanged);
    }
}

TEST_F(ClubTablesTest, ARefillDuringAClimbLeavesNoRowAstray) {
    enter();
    score(4, 400);
    // Stops partway through the climb that the other test gives 1200 ms. The second check, a
    // second later, would catch a leftover movement pulling a row away after the refill.
    pass(250);
    reload();
    EXPECT_EQ(mainRows(), unchanged);
    pass(1000);
    EXPECT_EQ(mainRows(), unchanged);
}

TEST_F(ClubTablesTest, TheSeasonSwitchShowsOnlyThatSeasonsRowsAndStartsOnTheCurrent) {
    enter();
    go(GameContainer::GAME_RANKING);
    press("lastSeason");
    EXPECT_THAT(rankingRows(), ElementsAre("1 Harbour 1.234.567", "2 Ravens 999"));
    EXPECT_THAT(service.requestsTo("/fameranking").back(), testing::HasSubstr("season=last"));

    // Changed behind the table's back, so 901 can appear only if the switch asks the service
    // again.
    service.clubs[0].points = 901;
    press("currentSeason");
    EXPECT_EQ(rankingRows().front(), "1 Ravens 901");

    press("lastSeason");
    press("home");
    press("rankings");
    EXPECT_EQ(rankingRows().size(), 4U);
    EXPECT_TRUE(visible("lastSeason"));
    EXPECT_THAT(service.requestsTo("/fameranking").back(), Not(testing::HasSubstr("season=last")));
}

TEST_F(ClubTablesTest, AFailureShowsTheErrorViewWhoseButtonBringsEverythingBack) {
    enter();
    service.down = true;
    reload();
    EXPECT_THAT(texts(), Not(Contains("Ravens")));
    EXPECT_FALSE(visible("playerBox"));

    service.down = false;
    // The delay outlasts the few frames that press waits, which keeps the loading sign up long
    // enough to be seen.
    service.delayMs = 500;
    press("connect");
    EXPECT_TRUE(visible("loading"));
    pass(500);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Ravens", "Season 2026/06", "Marlene"}));
    EXPECT_FALSE(visible("loading"));
}

TEST_F(ClubTablesTest, NonsenseEndsInTheErrorViewAndTheLastSeasonIsAskedForAgain) {
    service.pages["/clubtabelle?season=last"] = "<not xml";
    enter();
    go(GameContainer::GAME_RANKING);
    press("lastSeason");
    EXPECT_TRUE(visible("loading"));
    // An unreadable answer leaves the loading sign standing until the patience runs out, and then
    // the error view appears. The same wait after the good answer shows that no old timeout brings
    // the error back.
    pass(ClubTableBase::PATIENCE_MS);

    service.pages.clear();
    press("connect");
    EXPECT_THAT(rankingRows(), ElementsAre("1 Harbour 1.234.567", "2 Ravens 999"));
    pass(ClubTableBase::PATIENCE_MS);
    EXPECT_FALSE(visible("connect"));
}

TEST_F(ClubTablesTest, TheOwnClubIsBroughtIntoView) {
    for (int id = 5; id <= 30; ++id) {
        service.clubs.push_back({id, "Others", 1});
    }
    service.playerClub = 15;
    enter();
    // Clubs 1 to 4 lead, and 5 to 30 tie with one point each, so club 15 has index 14 and its top
    // is at 1120. The position 277.5 - 1120 = -842.5 puts that top 277.5 below the list's upper
    // edge.
    EXPECT_EQ(ClubHighScoreTableScene::inst()->list().scrollPosition(), 555 / 2.0 - 14 * 80);
}

} // namespace
} // namespace brisvale::test
