/*
 * Builds small scenes, renders them and checks the result pixel by pixel, along with batching,
 * glyph pages, atlases, movie libraries and vector symbols. Textures and descriptions are made in
 * memory and put in place of files, so the expected areas can be worked out from the numbers in
 * each test. The fixture offers two stages on one display, scene and classic, and draw() returns
 * the finished picture for countOf() and colorAt(). Loads need frames to finish, hence runUntil().
 */
#include "platform/display/AtlasManager.h"
#include "platform/display/Image.h"
#include "platform/display/InputField.h"
#include "platform/display/MovieLibrary.h"
#include "platform/display/Quad.h"
#include "platform/display/Samples.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/TextEngine.h"
#include "platform/display/VectorSymbol.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

#include <numbers>

namespace brisvale::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts exact matches, so blended edges are left out. An area with fractions takes in each pixel
// that it touches: from 10.5 to 12.5 the columns 10, 11 and 12 are read.
int countOf(const Bitmap& picture, const Rect& area, Color color) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            count += picture.colorAt(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

class Drawing : public testing::Test, public TestDisplay {
protected:
    std::shared_ptr<const MovieLibrary> loadLibrary(const std::string& archive) {
        std::shared_ptr<const MovieLibrary> library;
        // The handle must live until the wait is over, or the load would be cancelled. An error in
        // the archive comes out of runUntil(), which is what the test of damaged libraries relies
        // on.
        const Handle loading =
            MovieLibrary::load(display, archive, "slide.zip", [&](auto loaded) { library = std::move(loaded); });
        runUntil([&] { return library != nullptr; });
        return library;
    }

    Stage& scene = display.scene();
    Stage& classic = display.classic();
};

// The picture is left beside the test, in the build tree, as brisvale-scene.png: a shared temporary folder may hold
// another user's.
TEST_F(Drawing, AWholeScene) {
    // Half the size of the 1280 by 720 picture, so one unit of the scene covers two pixels. The
    // expected areas below are in pixels.
    scene.setStageSize(640, 360);
    scene.add<Quad>(640, 360, 0x204080);

    const auto outer = scene.add<Node>();
    outer->setPosition(100, 20);
    // A quarter turn sends x down and y to the left. The image, 40 by 20 units after scaling, then
    // covers x from 80 to 100 and y from 30 to 70, which is the 40 by 80 pixel area at (160, 60)
    // checked below.
    outer->setRotation(std::numbers::pi / 2);
    const auto inner = outer->add<Image>(plainTexture(20, 10, 0xFF0000));
    inner->setPosition(10, 0);
    inner->setScale(2);

    const auto window = scene.add<Node>();
    window->setPosition(150, 20);
    // The clip rectangle is in the node's own units: of the large green quad 50 by 50 units
    // remain, which makes 100 by 100 pixels.
    window->setClipRect(Rect{0, 0, 50, 50});
    window->add<Quad>(500, 500, 0x00FF00);

    const auto faded = scene.add<Node>();
    faded->setPosition(250, 20);
    faded->setAlpha(0.5);
    // The alphas of node and quad multiply to 0.25. Over the background 0x204080 red becomes 32 +
    // 0.25 * (224 - 32) = 80, or 0x50, and green and blue both come to 0x60.
    faded->add<Quad>(50, 50, 0xE0C000, 0.5);

    const auto movie = loadLibrary(zipOf(slideLibrary()))->createMovie("Slide");
    movie->setPosition(350, 20);
    scene.addChild(movie);
    movie->play();
    frames(90);

    const TextFormat title{
        .font = "Display", .size = 80, .color = 0xFFD020, .glow = Glow{.color = 0x000000, .size = 7}};
    const auto latin = classic.add<TextField>(1200, 110, "AVATAR Toucan, jäh! 0123", title);
    latin->setPosition(40, 170);
    const auto cyrillic = classic.add<TextField>(1200, 110, "Кубок украден! Беги", title);
    cyrillic->setPosition(40, 280);
    classic
        .add<TextField>(380, 150, "A toucan steals the cup and runs from the crowd, waiting for nobody. Тукан бежит.",
                        TextFormat{.align = Align::Center, .glow = Glow{.size = 3}})
        ->setPosition(40, 420);
    classic
        .add<TextField>(600, 40, "Small print, fitting quite well: Terms of Use. ÅÉÎ jig",
                        TextFormat{.size = 18, .underline = true})
        ->setPosition(480, 420);
    const auto field = classic.add<InputField>(260, 50, "A name too long for its field", TextFormat{.bold = true});
    field->setPosition(480, 500);
    // With the focus, the overlong text scrolls inside its field. The last check of this test
    // looks at the 50 pixels to the left, where it would spill out.
    display.setFocus(field.get());

    // Written before the checks, so the picture is there to look at when one of them fails.
    screenshot("brisvale-scene.png");
    const Bitmap picture = draw();
    // The wide area must hold no more red than the exact one on the next line, so nothing was
    // drawn beside it.
    EXPECT_EQ(countOf(picture, {0, 0, 300, 170}, 0xFF0000), 40 * 80);
    EXPECT_EQ(countOf(picture, {160, 60, 40, 80}, 0xFF0000), 40 * 80);
    EXPECT_EQ(countOf(picture, {0, 0, 1280, 720}, 0x00FF00), 100 * 100);
    EXPECT_EQ(picture.colorAt(300, 40), 0x00FF00U);
    EXPECT_EQ(picture.colorAt(550, 90), 0x506060U);
    // The movie starts at pixel 700, so by now its square stands 50 units to the right of that.
    EXPECT_EQ(countOf(picture, {800, 40, 40, 40}, 0x00FFFF), 40 * 40) << "half way back";
    for (const auto& text : {latin, cyrillic}) {
        // Lower bounds, because smoothed glyph edges blend into other colours and are not counted.
        EXPECT_GT(countOf(picture, text->bounds(), 0xFFD020), 8000);
        EXPECT_GT(countOf(picture, text->bounds(), 0x000000), 8000);
    }
    EXPECT_GT(countOf(picture, field->bounds(), 0xFFFFFF), 500);
    EXPECT_EQ(countOf(picture, {430, 500, 50, 50}, 0x204080), 50 * 50) << "scrolled text stays in its field";
}

TEST_F(Drawing, BatchesByPageAndLeavesOutWhatCannotBeSeen) {
    const TexturePtr texture = plainTexture(8, 8, 0xFF0000);
    scene.add<Quad>(10, 10);
    // Opaque and as large as the screen, so the small quad beneath it need not be drawn.
    scene.add<Quad>(1280, 720);
    for (int i = 0; i < 10; ++i) {
        scene.add<Image>(texture);
    }
    scene.add<Image>(texture)->setX(1280);
    scene.add<Image>(texture)->setVisible(false);
    scene.add<Quad>(100, 100, 0x000000, 0);
    display.render();
    EXPECT_EQ(display.statistics().drawCalls, 2);
    // The large quad and ten images. The small quad, the image beyond the right edge, the hidden
    // one and the transparent quad are left out. One call serves the plain quad and one the
    // images, which share a texture.
    EXPECT_EQ(display.statistics().quads, 11);
}

TEST_F(Drawing, ASlicedImageKeepsItsBorder) {
    Bitmap plate = plainBitmap(30, 30, 0xFF0000);
    for (int y = 10; y < 20; ++y) {
        // Fills all channels of ten pixels in the row, which gives a white middle inside a red
        // border of 10 pixels.
        std::fill(plate.at(10, y), plate.at(20, y), 255);
    }
    scene.add<SlicedImage>(Texture::fromBitmap(plate), 300, 200, 10);
    const Bitmap picture = draw();
    EXPECT_EQ(picture.colorAt(290, 100), 0xFF0000U);
    // If the plate were simply stretched tenfold, its border would be 100 pixels wide and this
    // point would be red.
    EXPECT_EQ(picture.colorAt(270, 100), 0xFFFFFFU);
    EXPECT_EQ(picture.colorAt(300, 100), 0x000000U);
}

TEST_F(Drawing, GlyphPagesStayFewWhateverSizesAreShown) {
    const auto text = classic.add<TextField>(0, 0, "ABCDEFGHIJ");
    // A hundred sizes one after another: without reuse of the pages of earlier sizes, their number
    // would keep growing.
    for (double size = 150; size < 250; ++size) {
        text->setFormat({.size = size});
        display.render();
        ASSERT_LE(display.textEngine().glyphPageCount(), 4);
    }
    // The field itself has no size, so the bounds of its text are used. They are cut to the
    // viewport because large text can run past the screen, where there are no pixels to read.
    EXPECT_GT(countOf(draw(), text->textBounds().intersection(classic.viewport()), 0xFFFFFF), 10'000);
}

TEST_F(Drawing, ABitmapFontDrawsItsOutlineBehindItsFill) {
    // The crop reaches past the bitmap, so the last 10 columns are transparent. The fill of the
    // glyph, taken from column 20 on, is therefore white on its left half and clear on its right.
    files.substitute("font.png", pngOf(plainBitmap(40, 20, 0xFFFFFF).cropped(10, 0, 40, 20)));
    files.substitute("font.xml", R"(<font face="Blocks" size="20" lineHeight="20" base="20">
        <glyph code="49" x="20" y="0" outlineX="0" outlineY="0" w="20" h="20" left="0" top="0" advance="30"/></font>)");
    display.textEngine().registerBitmapFont("font.png", "font.xml");
    classic.add<TextField>(100, 20, "11", TextFormat{.font = "Blocks", .size = 20, .glow = Glow{.color = 0xFF0000}});
    const Bitmap picture = draw();
    // The second glyph starts at 30, one advance further. Its white half covers 35, and at 45 the
    // red outline shows through the clear half.
    EXPECT_EQ(picture.colorAt(35, 10), 0xFFFFFFU);
    EXPECT_EQ(picture.colorAt(45, 10), 0xFF0000U);
    // The font has a glyph for 1 but none for 2.
    EXPECT_NE(display.textEngine().measure("12", {.font = "Blocks", .size = 20}), 30) << "another face steps in";
}

TEST_F(Drawing, AnAtlasLoadsWithProgressAndPlacesTrimmedFrames) {
    files.substitute("page.png", pngOf(plainBitmap(16, 16, 0xFF00FF)));
    files.substitute("page.xml", R"(<atlas scale="0.5"><frame name="b2" x="0" y="0" w="0" h="0" width="50" height="60"/>
        <frame name="b1" x="2" y="2" w="10" h="10" left="30" top="4" width="50" height="60"/><frame name="c"/></atlas>)");
    AtlasManager atlases(display, 0.5);
    atlases.enqueue("page.png", "page.xml");
    double progress = 0;
    atlases.loadQueue([&](double share) { progress = share; });
    EXPECT_EQ(progress, 0);
    ASSERT_TRUE(runUntil([&] { return progress == 1; }));

    // Sorted by name, although the file lists b2 first. A frame without any pixels still counts as
    // a texture.
    EXPECT_THAT(atlases.textures("b"), testing::ElementsAre(atlases.texture("b1"), atlases.texture("b2")));
    // A single texture is looked up by its full name, and an unknown one gives null instead of an
    // error.
    EXPECT_EQ(atlases.texture("b"), nullptr);
    // The bounds are those of the untrimmed frame, so trimming does not shift the layout.
    EXPECT_EQ(scene.add<Image>(atlases.texture("b1"))->bounds(), (Rect{0, 0, 50, 60}));
    // The 10 by 10 pixels of the page are drawn at 1 / 0.5 = 2 times their size, while left and
    // top are already in scene units.
    EXPECT_EQ(countOf(draw(), {30, 4, 100, 100}, 0xFF00FF), 20 * 20);
    EXPECT_THAT([&] { atlases.loadNow("gone.png", "page.xml"); }, ThrowsMessage<Error>(HasSubstr("gone.png")));
}

TEST_F(Drawing, WhatLiesAboveARooflineIsNotDrawn) {
    files.substitute("page.png", pngOf(plainBitmap(16, 16, 0xFF00FF)));
    // Three heights split the 12 pixels into columns of 4. The first column is drawn from its top,
    // the second from row 6, and the third, at the full height of 10, not at all.
    files.substitute("page.xml",
                     R"(<atlas scale="0.5"><frame name="a" x="2" y="2" w="12" h="10" roofline="0 6 10"/></atlas>)");
    // A roofline of 11 would lie below a frame that is 10 high.
    files.substitute("bad.xml", R"(<atlas><frame name="b" w="12" h="10" roofline="0 11"/></atlas>)");
    AtlasManager atlases(display, 0.5);
    atlases.loadNow("page.png", "page.xml");
    scene.add<Image>(atlases.texture("a"));

    const Bitmap picture = draw();
    // Doubled by the atlas scale, the second column begins at y = 12. Above that there is one
    // column 8 wide, and below it two, over the remaining 8 rows.
    EXPECT_EQ(countOf(picture, {0, 0, 100, 12}, 0xFF00FF), 8 * 12);
    EXPECT_EQ(countOf(picture, {0, 12, 100, 100}, 0xFF00FF), 16 * 8);
    EXPECT_THAT([&] { atlases.loadNow("page.png", "bad.xml"); }, ThrowsMessage<Error>(HasSubstr("roofline")));
}

TEST_F(Drawing, ADamagedLibraryIsNamed) {
    std::vector<std::string> archives{"", "no zip", zipOf(slideLibrary()).substr(0, 200)};
    for (const auto& [name, content] :
         {std::pair{"version", "1"}, {"library.json", "{"}, {"library.json", "[]"}, {"page0.xml", "<atlas/>"}}) {
        // A fresh copy each time, so every archive has one damaged entry and is otherwise
        // complete.
        auto library = slideLibrary();
        library[name] = content;
        archives.push_back(zipOf(library));
    }
    for (const std::string& archive : archives) {
        EXPECT_THAT([&] { loadLibrary(archive); }, ThrowsMessage<Error>(HasSubstr("slide.zip")));
    }
}

TEST_F(Drawing, AVectorSymbolDrawsARegionReduced) {
    const VectorSymbol symbol(
        display, 100, 50,
        {{R"(<svg width="100" height="50"><rect x="60" width="40" height="50" fill="#00ff00"/></svg>)"}});
    // The region is 61 units wide, and halving it drops the remainder: 30 pixels. The green part,
    // from 60 to 100, starts 20 units into the region, so it fills pixels 10 to 30.
    const Bitmap part = symbol.draw(0, {40, 0, 61, 50}, 2);
    ASSERT_EQ(part.width, 30);
    EXPECT_EQ(countOf(part, {0, 0, 30, 25}, 0x00FF00), 20 * 25);
    // Where the symbol paints nothing, the bitmap stays transparent.
    EXPECT_EQ(part.at(5, 5)[3], 0);
}

} // namespace
} // namespace brisvale::test
