/*
 * Tests asset loading in its two stages: loadXML reads the lists and atlases until isInitReady,
 * then init starts the rest until completeLoaded. The fixture swaps the atlas list for a generated
 * one that names a small page, and loadAll runs the stages in order. The tests cover calls made
 * too early, lookups in the shipped art, progress, the rests between atlases and errors that name
 * the bad file.
 */
#include "assets/Assets.h"

#include "assets/GameConfig.h"
#include "platform/display/Movie.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

namespace brisvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The shipped lists, with the launch screen's small page in place of the atlases unless a test asks for them.
struct Loading : test::TestDisplay {
    // Runs after config and assets are built but before anything is loaded, so a test can still
    // choose other atlases.
    explicit Loading(const test::TestOptions& options = {}) : TestDisplay(options) { useAtlases({0.5}); }

    // Writes one entry per scale, all naming the same page. It has to come before loadXML, which
    // reads the list.
    void useAtlases(std::initializer_list<double> scales) {
        std::string list;
        for (const double scale : scales) {
            list += fmt::format(R"(<TextureAtlas urlTexture="boot/low.png" urlXml="boot/low.xml" scaleFactor="{}"/>)",
                                scale);
        }
        files.substitute("atlases.xml", "<data>" + list + "</data>");
        config.TEXTUREATLASLIST = "atlases.xml";
    }

    bool loadLists() {
        assets.loadXML();
        return runUntil([this] { return assets.isInitReady(); });
    }

    bool loadAll() {
        // The order matters: init refuses with false until the lists are ready, and && stops at
        // the first stage that fails.
        return loadLists() && assets.init() && runUntil([this] { return assets.completeLoaded(); });
    }

    // Declared before assets, which is constructed from it.
    GameConfig config;
    Assets assets{platform, display, config};
};

TEST(Assets, NothingIsServedBeforeLoading) {
    Loading game;
    // Calls made too early fail in different ways: init returns false and getMovie null, whereas
    // getTexture throws.
    EXPECT_FALSE(game.assets.init());
    EXPECT_FALSE(game.assets.completeLoaded());
    EXPECT_EQ(game.assets.texturAtlasRation(), 0);
    EXPECT_EQ(game.assets.getMovie("Meute"), nullptr);
    EXPECT_THAT([&] { game.assets.getTexture("Coin"); }, ThrowsMessage<Error>("Assets -> loadXML first"));
}

TEST(Assets, ServesTheShippedArtAndTileSets) {
    Loading game;
    game.config.TEXTUREATLASLIST = "TextureAtlasList_LowRes.xml";
    // loadAll calls loadXML a second time; the tile set count below shows that the repeat adds
    // nothing.
    game.assets.loadXML();
    ASSERT_TRUE(game.loadAll());
    Assets& assets = game.assets;
    EXPECT_FALSE(assets.init());
    EXPECT_EQ(assets.assetsLoaded(), assets.assetsToLoad());

    // The name without its number is enough here and yields the first picture of the sequence.
    EXPECT_EQ(assets.getTexture("Player1_Walk")->name, "Player1_Walk0001");
    EXPECT_EQ(assets.getTexture("Nothing"), nullptr);
    // The require form throws and names what is missing, where getTexture returns null.
    EXPECT_THAT([&] { assets.requireTextureVector("Nothing"); }, ThrowsMessage<Error>(HasSubstr("Nothing")));
    EXPECT_NEAR(assets.getMovie("Meute")->width(), 1380, 0.01);

    // A symbol is drawn at a quarter of its size, shown at all of it, and found only by its whole name.
    const TexturePtr glow = assets.getTexture("D_BoostCollect");
    EXPECT_EQ(glow->width, 400);
    EXPECT_EQ(glow->region.width, 100);
    EXPECT_THAT(assets.getTextureVector("D_BoostColl"), testing::IsEmpty());

    EXPECT_EQ(game.config.TILESET_COUNT, 6) << "asking twice must load once";
    EXPECT_EQ(assets.getStartTileSet(), assets.getTileSet(0, true));
    EXPECT_EQ(assets.getTileSet(4, true).back(), (TilePart{"Coin", 838, 170}));
    // An index beyond either end gives an empty set and no error.
    EXPECT_THAT(assets.getTileSet(9, true), testing::IsEmpty());
    EXPECT_THAT(assets.getTileSet(-1), testing::IsEmpty());

    // The generator lays the ground out by the list's widths, so the pictures must match them.
    for (const auto& [name, floor] : game.config.FLOORS.all()) {
        if (!name.ends_with("hole")) {
            // Floor pictures are 3 wider than the listed width, while the platform pictures below
            // match theirs exactly.
            EXPECT_EQ(assets.requireTexture(name)->width, floor.width + 3) << name;
        }
    }
    for (const auto& [name, platform] : game.config.PLATTFORMS.all()) {
        EXPECT_EQ(assets.requireTexture(name)->width, platform.width) << name;
    }
}

TEST(Assets, AtlasesOfOneScaleShareAManagerAndProgressOnlyGrows) {
    Loading game;
    // Three entries with two different scales, hence the two managers expected below.
    game.useAtlases({0.41667, 0.41667, 0.5});
    game.assets.loadXML();
    std::vector<double> ratios;
    game.runUntil([&] {
        // Sampled before the ready check, so the last ratio belongs to the moment loading finished
        // and must be 1.
        ratios.push_back(game.assets.texturAtlasRation());
        return game.assets.isInitReady();
    });
    EXPECT_EQ(game.assets.atlasManagers().size(), 2U);
    EXPECT_TRUE(std::ranges::is_sorted(ratios));
    EXPECT_THAT(ratios, testing::Contains(0.5));
    EXPECT_EQ(ratios.back(), 1);
}

TEST(Assets, ADeviceShortOfMemoryRestsBetweenAtlases) {
    Loading game({.device = {.operatingSystem = "OS 5 on IPad1,1"}});
    game.useAtlases({0.5, 0.5, 0.5});
    ASSERT_TRUE(game.loadLists());
    // Three atlases have two gaps between them, so two delays are expected; the tolerance of 500
    // leaves room for the loading itself.
    EXPECT_NEAR(game.clock.now(), 2 * AtlasLoader::LOAD_DELAY, 500);
}

TEST(Assets, AFileThatIsMissingOrDamagedIsNamed) {
    for (const char* path :
         {"TextureList.xml", "TileSetList.xml", "TutorialTileSetList.xml", "atlases.xml", "boot/low.xml",
          "tileSet/Tutorial_TileSet_6.xml", "symbols/Brisvale_LevelAssets_Ini.xml", "animations/Meute.zip"}) {
        // Each path is tried twice: no content stands for a missing file, and "<broken" for a
        // damaged one.
        for (const std::optional<std::string>& content : {std::optional<std::string>(), {"<broken"}}) {
            Loading game;
            // Replaces even the atlas list generated by the fixture, as nothing has been read yet.
            game.files.substitute(path, content);
            // loadAll covers both stages, so the error is caught whichever of them reads the file.
            EXPECT_THAT([&] { game.loadAll(); }, ThrowsMessage<Error>(HasSubstr(path)));
        }
    }
}

} // namespace
} // namespace brisvale
