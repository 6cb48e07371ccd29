/*
 * Checks how single elements react to the runner, and how the pool hands them out and takes them
 * back. Some tests call an element directly with a made-up contact, while the enemy's walk needs a
 * built run whose map is scrolled by hand. Expected values sit on both sides of a limit where
 * there is one, so a shift of one unit shows up.
 */
#include "run/RunFixture.h"
#include "run/elements/Block.h"
#include "run/elements/Canon.h"
#include "run/elements/Collectibles.h"
#include "run/elements/Glider.h"
#include "run/world/InteractionElementPool.h"

namespace brisvale::test {
namespace {

class ElementsTest : public RunFixture {
protected:
    // Elements are created straight from the loaded assets, so loading has to come before each
    // test's body.
    void SetUp() override { load(); }
};

TEST_F(ElementsTest, ACoinReachesOutToTheLeftAndIsWholeAgainAfterAReset) {
    Coin coin;
    coin.setX(1000);
    // The box's right side is at 939 here and at 940 on the next line, so the coin's reach begins
    // 60 units left of its x.
    EXPECT_FALSE(coin.checkForCollision({839, 0, 100, 100}));
    EXPECT_TRUE(coin.checkForCollision({840, 0, 100, 100}));

    EXPECT_EQ(coin.checkReaction({}), Reaction::COLLECTED);
    EXPECT_EQ(coin.checkReaction({}), Reaction::NONE);
    EXPECT_FALSE(coin.destroyed());
    pass(1500);
    EXPECT_TRUE(coin.destroyed());
    coin.reset();
    EXPECT_EQ(coin.width(), 114);

    // A reset in mid-effect must not be undone by that effect's end.
    coin.checkReaction({});
    coin.reset();
    pass(1500);
    EXPECT_TRUE(coin.whole());
}

// The box is 200 high, so a head at top - 150 puts the feet 50 below the block's top. What decides
// is where they were before: 10 below the top still counts as a landing, 11 is deadly. From
// underneath, the head may be 30 units inside the block for a bump, and 31 is deadly.
TEST_F(ElementsTest, ABlockAnswersByWhereTheRunnerCameFrom) {
    Block block;
    const int top = block.topY();
    const int bottom = block.bottomY();
    const auto answer = [&](int head, int lastHead) {
        return block.checkReaction({.box = {50, static_cast<double>(head), 100, 200}, .lastY = lastHead});
    };
    EXPECT_EQ(answer(top - 201, top - 260), Reaction::NONE);
    EXPECT_EQ(answer(top - 150, top - 190), Reaction::JUMPED_ON);
    EXPECT_EQ(answer(top - 150, top - 189), Reaction::DEAD);
    EXPECT_EQ(answer(bottom - 31, bottom), Reaction::DEAD);
    EXPECT_EQ(answer(bottom - 30, bottom), Reaction::BUMBED_HEAD);
}

TEST_F(ElementsTest, CannonsAndGlidersAnswerEveryTouchButPlayOnce) {
    Canon canon;
    Glider glider;
    const Contact inside{.box = {150, 200, 100, 200}};
    for (int touch = 0; touch < 3; ++touch) {
        EXPECT_EQ(canon.checkReaction(inside), Reaction::CANON_SHOT);
        EXPECT_EQ(glider.checkReaction(inside), Reaction::GOT_GLIDER);
        frames(1);
    }
    // Three touches gave three reactions, but each sound must have started only once.
    EXPECT_EQ(audio.timesPlayed("Snd_Cannon"), 1);
    EXPECT_EQ(audio.timesPlayed("Snd_GliderCollect"), 1);

    pass(2000);
    EXPECT_EQ(glider.textureName(), "Glider2");
    glider.reset();
    EXPECT_EQ(glider.textureName(), "Glider1");
}

TEST_F(ElementsTest, AnEnemyWalksOffItsPlatformAndIsHeardUntilItLeaves) {
    build();
    field().generateMap(true, true, false);
    services.random.addRndNumbers({0});
    placePlatform(2000, 1000, 1, 2);
    place(ElementKind::ENEMY, 2050, 1000);
    const InteractionElement& enemy = *map().pieces().enemies().front();
    bool tumbled = false;
    while (enemy.x() > 100) {
        map().moveMap(-10, -10);
        // The tilt has to be caught on the way, because the enemy is upright again by the time the
        // loop ends.
        tumbled = tumbled || enemy.mc()->rotation() != 0;
    }
    EXPECT_TRUE(tumbled);
    EXPECT_EQ(enemy.mc()->rotation(), 0);
    EXPECT_NEAR(enemy.bottomY(), 1380, 1);
    EXPECT_TRUE(audio.looping("Snd_Enemy_Steward"));

    // The enemy is at 100 or less by now, so this takes it to -400 or beyond and off the list. The
    // reference to it is not used after this.
    map().moveMap(-500, -500);
    EXPECT_THAT(map().pieces().enemies(), testing::IsEmpty());
    EXPECT_FALSE(audio.playing("Snd_Enemy_Steward"));
}

TEST_F(ElementsTest, CoinsCirculateWhileBlocksComeBackNewestFirst) {
    InteractionElementPool pool(services.config);
    for (const auto& [kind, comesStraightBack] : {std::pair{ElementKind::COIN, false}, {ElementKind::BLOCK, true}}) {
        auto element = pool.getObj(kind);
        // The address is taken before the element is moved away, and serves only for comparison.
        const InteractionElement* returned = element.get();
        pool.returnObj(std::move(element));
        EXPECT_EQ(pool.getObj(kind).get() == returned, comesStraightBack) << kindName(kind);
    }
    EXPECT_EQ(pool.getObj(ElementKind::FLOOR), nullptr);
    EXPECT_THAT([&] { pool.getObj(ElementKind::FLYING_ENEMY, 9); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Lvl1_FlyingEnemy_9")));
}

TEST_F(ElementsTest, IdleElementsStandStillAndAnEnemyWalksOnWhereItStopped) {
    InteractionElementPool pool(services.config);
    const auto clipOf = [](const InteractionElement& element) {
        for (const NodePtr& child : element.mc()->children()) {
            if (auto clip = std::dynamic_pointer_cast<TextureClip>(child)) {
                return clip;
            }
        }
        throw Error("a {} without a clip", kindName(element.type()));
    };
    auto enemy = pool.getObj(ElementKind::ENEMY, 1);
    auto coin = pool.getObj(ElementKind::COIN);
    // Collecting the coin sets its effect going, so that there is a running clip for the pool to
    // stop.
    coin->checkReaction({});
    const auto walk = clipOf(*enemy);
    const auto effect = clipOf(*coin);
    frames(10);
    const int stoppedAt = walk->currentFrame();
    // Without this, a clip that had never moved would pass the standstill check below.
    EXPECT_GT(stoppedAt, 0);

    const InteractionElement* returned = enemy.get();
    pool.returnObj(std::move(enemy));
    pool.returnObj(std::move(coin));
    EXPECT_FALSE(walk->playing());
    EXPECT_FALSE(effect->playing());
    frames(10);
    EXPECT_EQ(walk->currentFrame(), stoppedAt);

    enemy = pool.getObj(ElementKind::ENEMY, 1);
    // The clip held in `walk` belongs to the first enemy, so the last check means something only
    // if the pool returns that same one.
    ASSERT_EQ(enemy.get(), returned);
    EXPECT_TRUE(enemy->whole());
    frames(10);
    EXPECT_NE(walk->currentFrame(), stoppedAt);
}

} // namespace
} // namespace brisvale::test
