/*
 * Builds the scenery on a bare root node and checks how its strips of background pieces are laid,
 * joined, scrolled and refilled. The stadium is laid first; closeTutorial() then adds its exit and
 * lets the town follow, so the order of the calls decides what a test sees. Pieces are found by
 * layer and index, which holds until scrolling takes the first ones back.
 */
#include "run/world/Scenery.h"

#include "run/RunFixture.h"

namespace brisvale::test {
namespace {

using testing::ElementsAre;

class SceneryTest : public RunFixture {
protected:
    /// The scenery's layers, from back to front.
    enum Layer { Sky, Middle, Front, Boards };

    /// Wider than the stadium's centre piece.
    static constexpr int WIDTH = 4000;

    void SetUp() override {
        load();
        scenery.emplace(services, *root);
        stadiumMetres = scenery->loadBackGround(true, WIDTH);
    }

    // The layer's value is its index among the root's children, so the enum has to keep the order
    // in which the scenery adds them.
    const std::vector<NodePtr>& pieces(Layer layer) const { return root->children()[layer]->children(); }
    const BGContainer& piece(Layer layer, std::size_t index) const {
        return dynamic_cast<const BGContainer&>(*pieces(layer).at(index));
    }

    std::vector<std::string> names(Layer layer) const {
        std::vector<std::string> all;
        for (std::size_t index = 0; index < pieces(layer).size(); ++index) {
            all.push_back(piece(layer, index).bgName);
        }
        return all;
    }

    // Declared before the scenery, so it is destroyed after it.
    NodePtr root = std::make_shared<Node>();
    std::optional<Scenery> scenery;
    int stadiumMetres = 0;
};

TEST_F(SceneryTest, TheStadiumStandsAroundItsCentrePieceAndEndsInItsExit) {
    ASSERT_THAT(names(Front), ElementsAre("Lvl0_BG3_1", "Lvl0_BG3_3", "Lvl0_BG3_1", "Lvl0_BG3_1"));
    EXPECT_THAT(names(Sky), testing::Each("Lvl1_BG1_1"));
    EXPECT_THAT(names(Middle), testing::IsEmpty());
    const BGContainer& centre = piece(Front, 1);
    EXPECT_EQ(centre.x(), (WIDTH - centre.width()) / 2 - 4);
    // Neighbours overlap a little, by 2 units here and by 1 further on.
    EXPECT_EQ(piece(Front, 2).x(), centre.right() - 2);
    // Each width is cut to whole metres before the sum: two pieces of 1050 would make 20, not 21.
    // The piece left of the centre is not counted.
    const auto metres = [&](std::size_t index) { return static_cast<int>(piece(Front, index).width()) / 100; };
    EXPECT_EQ(stadiumMetres, metres(1) + metres(2) + metres(3));

    scenery->closeTutorial();
    EXPECT_EQ(piece(Front, 5).bgName, "Lvl0_BG3_2");
    EXPECT_EQ(piece(Front, 4).x(), piece(Front, 3).right() - 1);
    // The exit shares its x with the piece before it and lies over it.
    EXPECT_EQ(piece(Front, 5).x(), piece(Front, 4).x());
    const BGContainer& skyline = piece(Middle, 0);
    EXPECT_EQ(skyline.x(), piece(Front, 4).right() - 1 + services.config.integer(skyline.bgName + "_XOFFSET"));
}

TEST_F(SceneryTest, StripsScrollAtTheirOwnSpeedsAndOnlyTheTownHasBoards) {
    const double sky = piece(Sky, 1).x();
    const double front = piece(Front, 2).x();
    scenery->scroll(-30);
    // The sky moves a thirtieth of the distance and the front a quarter: 30 / 30 = 1 and 30 / 4 =
    // 7.5.
    EXPECT_EQ(piece(Sky, 1).x(), sky - 1);
    EXPECT_EQ(piece(Front, 2).x(), front - 7.5);

    const auto mostBoardsOnALongRun = [&] {
        std::size_t most = 0;
        for (int step = 0; step < 1000; ++step) {
            scenery->scroll(-200);
            scenery->generateBG(WIDTH);
            // Boards come and go on the way, so the most seen at once is kept and not the number
            // at the end.
            most = std::max(most, pieces(Boards).size());
        }
        return most;
    };
    EXPECT_EQ(mostBoardsOnALongRun(), 0U);
    // Before this the stadium goes on however far he runs, so no boards may have come.
    scenery->closeTutorial();
    EXPECT_GT(mostBoardsOnALongRun(), 0U);
    for (const Layer layer : {Sky, Middle, Front}) {
        EXPECT_GE(piece(layer, 0).right(), 0) << "what has left the screen is taken back";
        EXPECT_GE(piece(layer, pieces(layer).size() - 1).right(), WIDTH);
    }
}

} // namespace
} // namespace brisvale::test
