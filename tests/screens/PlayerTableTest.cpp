/*
 * Checks the players' ranking, a list that loads pages of up to 25 rows from a table of 200 in
 * which the player is 47th. Tests drag the list or press its jump buttons, then compare the ranks
 * on the list and the requests that went out. Each test starts on the ranking screen with the
 * ranks 35 to 59, twelve on either side of the player.
 */
#include "screens/MenuGame.h"
#include "screens/tables/PlayerHighScoreTableScene.h"
#include "screens/tables/PlayerListItem.h"

#include <numeric>

namespace brisvale::test {
namespace {

// Both ends are included, so range(35, 59) has 25 numbers.
std::vector<int> range(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class PlayerTableTest : public MenuTest {
protected:
    void SetUp() override {
        enter();
        go(GameContainer::GAME_RANKING);
    }

    static const ListContainer& list() { return PlayerHighScoreTableScene::inst()->list(); }

    /// The loading row counts as 0.
    static std::vector<int> ranks() {
        std::vector<int> found;
        for (const NodePtr& item : list().items()) {
            const auto row = std::dynamic_pointer_cast<PlayerListItem>(item);
            found.push_back(row ? row->rank() : 0);
        }
        return found;
    }

    /// Drags the list far past its top (1) or bottom (-1).
    void pull(int direction) {
        // The drag begins inside the list and goes far beyond its length, so it reaches the end
        // however many rows there are.
        const Point from = display.scene().toScreen(list().localToGlobal({400, 300}));
        swipe(from, {from.x, from.y + direction * 5000});
        frames(1);
    }

    std::string lastRequest() const { return service.requestsTo("/").back(); }
};

TEST_F(PlayerTableTest, RowsThatAnEdgeHalvesFadeUntilTheyAreScrolledIn) {
    frames(1);
    // The index holds only while the list begins with rank 35.
    const auto alphaOf = [](int rank) { return list().items().at(rank - 35)->alpha(); };
    // The view is 720 high and rank 47 has its top in the middle, at 360. Rank 42 then reaches
    // from -40 to 40 and rank 51 from 680 to 760, so each is cut in half, while 43 to 50 fit
    // whole.
    EXPECT_LT(alphaOf(42), 0.2);
    EXPECT_EQ(alphaOf(43), 1);
    EXPECT_EQ(alphaOf(50), 1);
    EXPECT_LT(alphaOf(51), 0.2);

    const Point from = display.scene().toScreen(list().localToGlobal({400, 300}));
    swipe(from, {from.x, from.y + 100});
    frames(1);
    EXPECT_EQ(alphaOf(42), 1);
}

TEST_F(PlayerTableTest, StartsAroundThePlayerAndPagesToBothEnds) {
    EXPECT_EQ(ranks(), range(35, 59));
    EXPECT_THAT(textsOf(*list().markedItem()), testing::ElementsAre("47", "Marlene", "210.980", "8.162"));

    pull(1);
    EXPECT_EQ(ranks().front(), 0);
    pass(400);
    EXPECT_EQ(ranks(), range(10, 59));
    pull(1);
    pass(400);
    // Only nine ranks are left above 10, so the page is cut to 1 to 9 instead of running below the
    // first rank. A further pull at the top adds nothing.
    EXPECT_EQ(lastRequest(), "/fameranking?offset=1&count=9");
    pull(1);
    pass(400);
    EXPECT_EQ(ranks(), range(1, 59));
    pull(-1);
    pass(400);
    EXPECT_EQ(ranks(), range(1, 84));
}

TEST_F(PlayerTableTest, JumpsAskOnlyForWhatIsNotThere) {
    // Gives the number of requests that a press causes, by comparing the counts before and after
    // it.
    const auto requestsFor = [this](std::string_view button) {
        const std::size_t before = service.requestsTo("/").size();
        press(button);
        return service.requestsTo("/").size() - before;
    };
    EXPECT_EQ(requestsFor("myPlace"), 0U);
    EXPECT_EQ(requestsFor("lastPlace"), 1U);
    EXPECT_EQ(ranks(), range(176, 200));
    // The last of the 25 rows ends at the bottom of the view: 720 - 2000 = -1280. A jump to ranks
    // that are not there replaces the rows instead of adding to them.
    EXPECT_EQ(list().scrollPosition(), 720 - 25 * 80);
    EXPECT_EQ(requestsFor("lastPlace"), 0U);
    EXPECT_EQ(requestsFor("firstPlace"), 1U);
    EXPECT_EQ(ranks(), range(1, 25));
    EXPECT_EQ(requestsFor("firstPlace"), 0U);
    EXPECT_EQ(requestsFor("myPlace"), 1U);
    EXPECT_EQ(ranks(), range(35, 59));
}

TEST_F(PlayerTableTest, TheModeOutlastsTheVisit) {
    press("byTopRun");
    press("home");
    press("rankings");
    EXPECT_THAT(lastRequest(), testing::StartsWith("/bestfameranking?"));
    press("byFame");
    EXPECT_THAT(lastRequest(), testing::StartsWith("/fameranking?"));
}

TEST_F(PlayerTableTest, APageThatComesAfterTheListWasClearedIsDropped) {
    // The slow page is still on its way when the quick one is asked for. Waiting 1000 ms lets it
    // arrive, and it must neither add its rows nor move the list.
    service.delayMs = 500;
    press("lastPlace");
    service.delayMs = 0;
    press("firstPlace");
    pass(1000);
    EXPECT_EQ(ranks(), range(1, 25));
    EXPECT_EQ(list().scrollPosition(), 0);

    // This page has arrived, but its rows are still being made.
    pull(-1);
    frames(2);
    press("myPlace");
    pass(1000);
    EXPECT_EQ(ranks(), range(35, 59));
}

TEST_F(PlayerTableTest, AFailedPageShowsTheErrorViewWhoseButtonReloads) {
    service.down = true;
    press("firstPlace");
    service.down = false;
    press("connectPlayers");
    // The button loads the page around the player, not the first page that had failed.
    EXPECT_EQ(ranks(), range(35, 59));
    EXPECT_FALSE(visible("connectPlayers"));
}

/// The box and the stores show a long name cut short, while the ranking gives it whole.
class LongNameTest : public PlayerTableTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Has to come before the base class's SetUp, which logs in with this name.
        service.playerName = GetParam();
        PlayerTableTest::SetUp();
    }

    static std::vector<int> markedRanks() {
        std::vector<int> found;
        for (const NodePtr& item : list().items()) {
            // Player rows have a marker only when they are marked, unlike club rows, which hide
            // theirs. This looks at the rows themselves, and markedRank at what the list
            // remembers, so the two can be checked against each other.
            if (item->childByName("marker") != nullptr) {
                found.push_back(std::dynamic_pointer_cast<PlayerListItem>(item)->rank());
            }
        }
        return found;
    }

    static int markedRank() {
        const auto row = std::dynamic_pointer_cast<PlayerListItem>(list().markedItem());
        return row ? row->rank() : 0;
    }
};

TEST_P(LongNameTest, ThePlayerIsFoundInTheTableAndByTheJump) {
    EXPECT_EQ(markedRanks(), std::vector{47});
    EXPECT_EQ(markedRank(), 47);
    const double centred = list().scrollPosition();

    const Point from = display.scene().toScreen(list().localToGlobal({400, 300}));
    swipe(from, {from.x, from.y - 400});
    pass(2000);
    // Makes sure the swipe really moved the list, or the jump back would prove nothing.
    ASSERT_NE(list().scrollPosition(), centred);
    const std::size_t before = service.requestsTo("/").size();
    press("myPlace");
    EXPECT_EQ(service.requestsTo("/").size(), before) << "the row is on the list already";
    EXPECT_NEAR(list().scrollPosition(), centred, 0.5);

    // Jumping away drops the player's row, so this time it must be found and marked in a freshly
    // loaded page.
    press("lastPlace");
    press("myPlace");
    EXPECT_EQ(ranks(), range(35, 59));
    EXPECT_EQ(markedRank(), 47);
    EXPECT_NEAR(list().scrollPosition(), centred, 0.5);
}

INSTANTIATE_TEST_SUITE_P(PlayerTableTest, LongNameTest,
                         testing::Values("Bartholomew13", "Konstantinopolis2026", "Mia Winterbottom"));

TEST(PlayerListItemTest, NamesAreCutToTheFirstWordAndAnInitial) {
    EXPECT_EQ(PlayerListItem::shortName("Marlene"), "Marlene");
    // The initial is a whole letter, although it takes two bytes in UTF-8, and the third word is
    // dropped. In the next case the second space directly follows the first, so the second word is
    // empty and only the dot remains.
    EXPECT_EQ(PlayerListItem::shortName("Ольга Ёлкина Ивановна"), "Ольга Ё.");
    EXPECT_EQ(PlayerListItem::shortName("Mia  Winter"), "Mia .");
}

} // namespace
} // namespace brisvale::test
