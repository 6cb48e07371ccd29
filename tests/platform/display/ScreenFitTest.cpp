/*
 * Checks the two steps that fit a picture to a screen: choosing its size within the allowed range
 * of shapes, and placing it in a window with bars around it. Both tests run through tables of
 * sizes with their expected results. The second also converts window pixels back into picture
 * coordinates, since touches depend on that direction.
 */
#include "platform/display/ScreenFit.h"

#include <gtest/gtest.h>

#include <optional>

namespace brisvale::test {
namespace {

// Too wide a screen is cut to 20:9 and too narrow a one to 4:3: 2560x720 gives 720 * 20 / 9 = 1600
// across, and 1280x1024 gives 1280 * 3 / 4 = 960 down.
TEST(ScreenFit, AScreenOfAnotherShapeGetsTheLargestPictureOfTheNearestShapeThatItHolds) {
    const struct {
        PixelSize screen;
        PixelSize picture;
    } cases[] = {
        {{1920, 1080}, {1920, 1080}},
        {{1024, 768}, {1024, 768}},
        {{2400, 1080}, {2400, 1080}},
        {{2560, 720}, {1600, 720}},
        {{2401, 1080}, {2400, 1080}},
        {{1280, 1024}, {1280, 960}},
        // Upright: the game is played sideways, so the picture lies across.
        {{720, 1280}, {720, 540}},
        {{1081, 2400}, {1081, 810}},
    };
    for (const auto& [screen, picture] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const PixelSize chosen = pictureInside(screen);
        EXPECT_EQ(chosen, picture);
        // Rounding must not push the shape over a limit. For a width of 1081 the exact height is
        // 810.75; 810 stays within 4:3, while 811 would be narrower.
        EXPECT_FALSE(chosen.narrowerThan(NARROWEST_SHAPE) || chosen.widerThan(WIDEST_SHAPE));
    }
}

TEST(ScreenFit, ThePictureLiesInTheMiddleAndATouchOnABarLandsOutsideIt) {
    const struct {
        PixelSize picture;
        PixelSize window;
        Rect area;
        /// A place on a bar, where there is one.
        std::optional<Point> onABar;
    } cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0, 1280, 720}, {}},
        {{1280, 720}, {2560, 1440}, {0, 0, 2560, 1440}, {}},
        {{1600, 720}, {2560, 720}, {480, 0, 1600, 720}, Point{100, 360}},
        {{1600, 720}, {2560, 720}, {480, 0, 1600, 720}, Point{2559, 0}},
        {{720, 540}, {720, 1280}, {0, 370, 720, 540}, Point{360, 369}},
        {{720, 540}, {720, 1280}, {0, 370, 720, 540}, Point{0, 910}},
        // A window that its user resized: whole pixels, and the odd one left over goes to the far side.
        {{1280, 720}, {1801, 500}, {456, 0, 888, 500}, Point{1345, 250}},
        {{1280, 720}, {600, 1000}, {0, 331, 600, 337}, Point{300, 20}},
    };
    // Places are compared as shares of the picture's size, so one unit square serves every row of
    // the table.
    const Rect picture = {0, 0, 1, 1};
    for (const auto& [pictureSize, window, area, onABar] : cases) {
        SCOPED_TRACE(testing::Message() << pictureSize.width << "x" << pictureSize.height << " in " << window.width
                                        << "x" << window.height);
        const PictureFit fit(pictureSize, window);
        EXPECT_EQ(fit.area(), area);
        EXPECT_EQ(fit.hasBars(), onABar.has_value());
        const auto share = [&](Point windowPixel) {
            const Point place = fit.toPicture(windowPixel);
            return Point{place.x / pictureSize.width, place.y / pictureSize.height};
        };
        EXPECT_EQ(share({area.x, area.y}), (Point{0, 0}));
        EXPECT_EQ(share(area.center()), (Point{0.5, 0.5}));
        // The far corner maps to exactly 1, which no longer belongs to the picture. That is why
        // the pixel at y 910 = 370 + 540 already counts as lying on the bar.
        EXPECT_EQ(share({area.right(), area.bottom()}), (Point{1, 1}));
        if (onABar) {
            EXPECT_FALSE(picture.contains(share(*onABar)));
        }
    }
}

TEST(ScreenFit, AWindowWithNoRoomHasNoPictureAndNoPlaceInIt) {
    // There is no scale to divide by here. Answering (0, 0) would look like a touch on the
    // picture's top left corner, so the result has to lie outside.
    const PictureFit fit({1280, 720}, {0, 0});
    EXPECT_TRUE(fit.area().empty());
    const Rect picture{0, 0, 1280, 720};
    EXPECT_FALSE(picture.contains(fit.toPicture({0, 0})));
}

} // namespace
} // namespace brisvale::test
