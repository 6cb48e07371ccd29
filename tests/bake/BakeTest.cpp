/*
 * Runs the whole bake on small drawings and checks the pages, lists and errors that come out. Each
 * test writes drawings and a sheet, bakes, and then looks at frames by name in the standard or the
 * low set, mostly through colours at points in stage units. The last test needs no fixture, since
 * it measures the shipped data.
 */
#include "bake/ArtFolder.h"
#include "bake/AtlasSet.h"
#include "bake/Error.h"

#include <gmock/gmock.h>

namespace brisvale::bake {
namespace {

using Bake = ArtFolder;
using testing::AllOf;
using testing::HasSubstr;

// In the drawing of 100 by 100 the dot covers x from 20 to 40 and y from 40 to 48; the points and
// sizes below follow from that.
constexpr const char* DOT = R"(<rect id="dot" x="20" y="40" width="20" height="8" fill="red"/>)";

TEST_F(Bake, AnEmptyFolderGivesEmptyLists) {
    bake();
    for (const AtlasSet& set : ATLAS_SETS) {
        // The list file must exist even when there is nothing to list, with a root element that
        // has no children.
        EXPECT_FALSE(loadXml(data() / set.listFile, "data").document_element().first_child());
    }
}

TEST_F(Bake, FramesAreTrimmedAndSharedAndMeasureTheSameInBothSets) {
    draw("dot.svg", DOT);
    // The joint moves the dot by 40 in the second frame, where it covers x from 60 to 80.
    list(R"(<clip name="dot" svg="dot.svg" frames="2"><joint id="dot" x="1:0 2:40"/></clip>)");
    bake();

    for (const char* page : {"atlases/standard/run0", "atlases/low/run0"}) {
        const BakedFrame first = frame("dot0001", page);
        const BakedFrame second = frame("dot0002", page);
        // Trimming leaves one pixel on either side of the dot: 20 + 2 = 22 pixels at scale 1 and 5
        // + 2 = 7 at scale 0.25.
        EXPECT_EQ(first.number("w"), 20 * first.scale + 2);
        // The page has room for one picture and a border of one pixel around it, so both frames
        // must share the same pixels.
        EXPECT_EQ(first.page.width() * first.page.height(), (first.number("w") + 2) * (first.number("h") + 2));
        EXPECT_EQ(first.number("width"), 100);
        EXPECT_EQ(first.attributes.at("opaque"), "false");
        EXPECT_EQ(first.colourAt(21, 41), RED);
        // Although the pixels are shared, each frame keeps its own offset, so the dot shows up 40
        // further right here.
        EXPECT_EQ(second.colourAt(59, 41), CLEAR);
        EXPECT_EQ(second.colourAt(61, 41), RED);
    }
    // The page is 22 + 2 = 24 pixels wide and 10 + 2 = 12 high, at four bytes a pixel.
    EXPECT_EQ(textureMemory(data(), STANDARD_SET), 24U * 12 * 4);
    EXPECT_THAT(readFile(data() / LOW_SET.listFile), HasSubstr(R"(urlXml="atlases/low/run0.xml" scaleFactor="0.25")"));
}

TEST_F(Bake, ARooflineKeepsClearOfAllThatIsDrawn) {
    // A tower 200 wide stands at the left, and a floor begins at y = 600 and runs across the whole
    // width. At the low scale the floor's top lies at 600 * 0.25 = 150 pixels, and the expected
    // 149 keeps one pixel above it.
    draw("tower.svg", R"(<path d="M0 0h200v600h1080v40H0z" fill="blue"/>)");
    draw("dot.svg", DOT);
    list(R"(<picture name="tower" svg="tower.svg" view="0 0 1280 640"/><picture name="dot" svg="dot.svg"/>)");
    bake();

    // The tower ends with the fifth column, so filtering spreads it into the sixth.
    EXPECT_THAT(frame("tower", "atlases/low/run0").attributes.at("roofline"),
                testing::StartsWith("0 0 0 0 0 0 149 149 "));
    EXPECT_FALSE(frame("dot").attributes.contains("roofline"));
}

TEST_F(Bake, AStepHoldsEachPose) {
    draw("dot.svg", DOT);
    // With a step of 2 the second frame repeats the first one's pose. Without it the dot would
    // already be on its way to 40 and have left the point at x = 21.
    list(R"(<clip name="dot" svg="dot.svg" frames="3" step="2"><joint id="dot" x="1:0 3:40"/></clip>)");
    bake();
    EXPECT_EQ(frame("dot0002").colourAt(21, 41), RED);
    EXPECT_EQ(frame("dot0003").colourAt(61, 41), RED);
}

TEST_F(Bake, APictureMayReachBeyondItsBounds) {
    draw("dot.svg", DOT);
    // The bounds put the frame's origin at 30, 10, so the dot covers x from -10 to 10 and y from
    // 30 to 38. Its left half lies outside the bounds and must still be drawn.
    list(R"(<picture name="dot" svg="dot.svg" bounds="30 10 50 60"/>)");
    bake();

    const BakedFrame dot = frame("dot");
    EXPECT_EQ(dot.number("width"), 50);
    EXPECT_EQ(dot.number("height"), 60);
    EXPECT_EQ(dot.colourAt(-9, 31), RED);
    EXPECT_EQ(dot.colourAt(11, 31), CLEAR);
}

TEST_F(Bake, TilesStaySolidToTheEdgeAndBeyondAtAnyScale) {
    draw("tile.svg", R"(<rect width="41" height="43" fill="blue"/>)");
    draw("dot.svg", DOT);
    // At the low scale the tile measures 10.25 by 10.75 pixels, which is rounded up to 11 by 11,
    // so its last column and row are only partly covered by the drawing.
    list(R"(<picture name="tile" svg="tile.svg" view="0 0 41 43"/><picture name="tile_dot" svg="dot.svg"/>)");
    bake();

    const BakedFrame tile = frame("tile", "atlases/low/run0");
    const PixelRect place = tile.place();
    EXPECT_EQ(tile.attributes.at("opaque"), "true");
    EXPECT_EQ(place.width, 11);
    // The crop takes in one pixel beyond the tile on each side, 11 + 2 = 13. All of it must be
    // solid blue, or filtering would let a seam show between neighbouring tiles.
    EXPECT_EQ(tile.page.cropped({place.x - 1, place.y - 1, 13, 13}).pack(), Image(13, 13, BLUE).pack());
}

TEST_F(Bake, AnOutlineSurvivesInAPixelThatTheEdgeHalves) {
    // The blue strip from x = 40 to 42 covers pixels 10 to 10.5 at the low scale, half of the last
    // column. That column must come out fully blue, neither faded nor mixed with the red.
    draw("panel.svg", R"(<rect width="40" height="40" fill="red"/><rect x="40" width="2" height="40" fill="blue"/>)");
    list(R"(<picture name="panel" svg="panel.svg" view="0 0 42 40"/>)");
    bake();

    const BakedFrame panel = frame("panel", "atlases/low/run0");
    const PixelRect place = panel.place();
    EXPECT_EQ(panel.page.cropped({place.x + 10, place.y, 1, 10}).pack(), Image(1, 10, BLUE).pack());
}

TEST_F(Bake, PagesHoldStraightAlpha) {
    draw("glass.svg", R"(<rect width="100" height="100" fill="red" opacity="0.4"/>)");
    list(R"(<picture name="glass" svg="glass.svg"/>)");
    bake();
    // Cairo multiplies the colour by the alpha when it loads a PNG, so red at 0.4 reads as 0x66 in
    // both alpha and red. Had the page been stored already multiplied, the red would be multiplied
    // twice and read 0x29.
    EXPECT_EQ(frame("glass").colourAt(50, 50), 0x66660000U);
}

TEST_F(Bake, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    draw("props.svg", DOT);
    draw("a.svg", R"(<g data-include="props.svg#dot"/>)");
    draw("b.svg", "<circle r='30'/>");
    list(R"(<picture name="a" svg="a.svg"/><picture name="b" svg="b.svg"/>)");
    writeFile(data() / "settings.xml", "<settings/>");
    // Two pictures in two sets make four frames, and each set adds a page: 4 + 2 = 6.
    EXPECT_EQ(bake(), 6);
    EXPECT_EQ(bake(), 0);

    draw("props.svg", R"(<rect id="dot" width="20" height="20" fill="blue"/>)");
    // Only the included file changed, not a.svg itself. Picture "a" is drawn anew in both sets,
    // and so are both pages, while "b" comes from the cache.
    EXPECT_EQ(bake(), 4);
    for (const fs::directory_entry& entry : fs::directory_iterator(cache())) {
        // Cache files cut in half must count as misses and be made again, not be used as they are.
        fs::resize_file(entry, entry.file_size() / 2);
    }
    EXPECT_EQ(bake(), 6);
    EXPECT_EQ(frame("a").colourAt(5, 5), BLUE);

    // Without its sheet the atlas has to go, but settings.xml, which the bake did not write, has
    // to stay.
    fs::remove(art() / "run.sheet.xml");
    bake();
    EXPECT_FALSE(fs::exists(data() / "atlases/low/run0.png"));
    EXPECT_TRUE(fs::exists(data() / "settings.xml"));
}

TEST_F(Bake, TheLaunchScreenGetsItsOwnAtlasFontAndIcon) {
    draw("icon.svg", DOT);
    writeFile(art() / "boot.sheet.xml",
              "<sheet atlas='boot' scale='1' lowScale='.5'><picture name='logo' svg='icon.svg'/></sheet>");
    // The two glyphs asked for are 0x20, the space, and 0x41D, which the font description lists by
    // their decimal codes 32 and 1053.
    writeFile(art() / "font.xml", R"(<font face="F" file="Roboto-BlackItalic.ttf" size="72" outline="5">
                                       <glyphs from="0x20"/><glyphs from="0x41D"/></font>)");
    bake();

    EXPECT_EQ(frame("logo", "boot/low").colourAt(30, 44), RED);
    EXPECT_THAT(readFile(data() / LOW_SET.listFile), testing::Not(HasSubstr("boot")));
    EXPECT_EQ(loadPng(data() / "boot/icon.png").width(), 256);

    const pugi::xml_document document = loadXml(data() / "boot/FontXml.xml", "font");
    const pugi::xml_node font = document.document_element();
    EXPECT_GT(font.find_child_by_attribute("code", "32").attribute("advance").as_int(), 0);
    const auto letter = [&](const char* attribute) {
        return font.find_child_by_attribute("code", "1053").attribute(attribute).as_int();
    };
    const Image page = loadPng(data() / "boot/FontTexture.png");
    const PixelRect fill = page.cropped({letter("x"), letter("y"), letter("w"), letter("h")}).inkBounds(0);
    const PixelRect outline =
        page.cropped({letter("outlineX"), letter("outlineY"), letter("w"), letter("h")}).inkBounds(0);
    // This letter stands on the baseline, so the lowest row of its ink must meet the font's base.
    EXPECT_EQ(letter("top") + fill.bottom(), font.attribute("base").as_int());
    // Fill and outline are cropped at the same size from two places on the page; the outline's ink
    // reaches 5 pixels lower, as outline="5" asks.
    EXPECT_EQ(outline.bottom(), fill.bottom() + 5);
}

TEST_F(Bake, AFaultStopsItWithTheFileAndTheReason) {
    draw("dot.svg", DOT);
    draw("torn.svg", "\n<g>");
    draw("loop.svg", "<g id='g'><g data-include='#g'/></g>");
    draw("lost.svg", "<g data-include='dot.svg#cup'/>");
    draw("mirror.svg", "<g data-frame='a'/>");
    // Each case gives a sheet, the file that the error must name and a part of the reason. In the
    // case with the page limit the joint stretches the dot to 20 * 300 = 6000, so that it fills
    // the view of 5000; otherwise trimming would make the frame small enough to fit.
    const struct {
        const char* sheet;
        const char* file;
        const char* reason;
    } cases[] = {
        {"<picture name='a' svg='torn.svg'/>", "torn.svg", "line 2"},
        {"<picture name='a' svg='none.svg'/>", "run.sheet.xml", "none.svg"},
        {"<picture name='a' svg='loop.svg'/>", "loop.svg", "includes itself"},
        {"<picture name='a' svg='lost.svg'/>", "lost.svg", "dot.svg#cup"},
        {"<picture name='a' svg='mirror.svg'/>", "mirror.svg", "a frame of itself"},
        {"<picture name='a' svg='dot.svg' view='0 0 0 5'/>", "run.sheet.xml", "positive width"},
        {"<picture name='a' svg='dot.svg' pose='glum'/>", "run.sheet.xml", "no pose \"glum\""},
        {"<picture name='a' svg='dot.svg'><joint id='leg' x='1'/></picture>", "run.sheet.xml", "no joint \"leg\""},
        {"<picture name='a' svg='dot.svg'><joint id='dot' spin='1'/></picture>", "run.sheet.xml", "no track \"spin\""},
        {"<picture name='a' svg='dot.svg' view='20 40 5000 8'><joint id='dot' x='-6000' scaleX='300'/></picture>",
         "dot.svg", "a page has 4096"},
        {"<clip name='a' svg='dot.svg' frames='0'/>", "run.sheet.xml", "frames"},
        {"<picture name='a' svg='dot.svg'/><picture name='a' svg='dot.svg'/>", "run.sheet.xml", "already taken"},
        {"<clip name='a' svg='dot.svg' frames='2'/><picture name='ab' svg='dot.svg'/>", "run.sheet.xml",
         "begins the name \"ab\""},
    };
    for (const auto& [sheet, file, reason] : cases) {
        // Every case overwrites the same sheet, so the broken drawings that it does not use do no
        // harm.
        list(sheet);
        EXPECT_THAT([this] { bake(); }, testing::ThrowsMessage<Error>(AllOf(HasSubstr(file), HasSubstr(reason))))
            << sheet;
    }
    // None of the failed bakes may have left anything behind, not even the folder.
    EXPECT_FALSE(fs::exists(data()));
}

TEST(ShippedArt, StaysWithinItsTextureMemory) {
    for (const AtlasSet& set : ATLAS_SETS) {
        EXPECT_LE(textureMemory(BAKED_DATA_DIR, set), set.budget) << set.name;
    }
}

} // namespace
} // namespace brisvale::bake
