/*
 * Checks what an animation rasterises, which frames it shows and when it calls back. Where timing
 * matters, the test itself sets how many milliseconds pass before each frame. The fixture's
 * animation sits in the display; the last test fills it from a template kept outside.
 */
#include "kit/BlittedAnimation.h"

#include "kit/KitTest.h"

namespace brisvale::test {
namespace {

class Blitted : public KitTest {
protected:
    /// Twelve frames whose right half is a red of ten times the frame's number. The sixth has a label.
    VectorSymbol symbol() {
        std::vector<VectorSymbol::Frame> drawings;
        for (int number = 1; number <= 12; ++number) {
            drawings.push_back({fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">)"
                                            R"(<rect x="200" width="200" height="200" fill="#{:02x}0000"/></svg>)",
                                            number * 10),
                                number == 6 ? "six" : ""});
        }
        return {display, 400, 200, drawings};
    }

    std::vector<int> framesShown(std::initializer_list<double> gapsMs) {
        std::vector<int> shown;
        for (const double gap : gapsMs) {
            frame(gap);
            shown.push_back(_animation->shownFrame());
        }
        return shown;
    }

    std::shared_ptr<BlittedAnimation> _animation = display.classic().add<BlittedAnimation>();
};

TEST_F(Blitted, RasterisesTheRegionOfEveryFrameReduced) {
    _animation->init(symbol(), Rect{160, 0, 200, 100}, true, 4);

    ASSERT_EQ(_animation->frameCounts(), 12);
    const Bitmap& third = _animation->animationSteps().at(2);
    EXPECT_EQ(std::pair(third.width, third.height), std::pair(50, 25));
    // Pixel 8 of the top row covers x from 192 to 196, left of the red, and is transparent. Pixel
    // 12 begins at 208, within it, and has the third frame's red of 30.
    EXPECT_EQ(third.pixels.at(8 * 4 + 3), 0);
    EXPECT_EQ(third.pixels.at(12 * 4), 30);
    EXPECT_EQ(_animation->bounds(), (Rect{160, 0, 200, 100}));
    // Three units reduced by four are less than a pixel.
    EXPECT_THROW(_animation->init(symbol(), Rect{0, 0, 3, 100}, true, 4), Error);
}

TEST_F(Blitted, StopsBeforeItsStopFrameAndSkipsWhenLate) {
    _animation->init(symbol());
    _animation->playFrameRange(3, 6);
    EXPECT_EQ(framesShown({16, 16, 16, 16, 16}), (std::vector{3, 4, 5, 5, 5}));
    // The label is already that of the stop frame, though frame 5 is the one shown.
    EXPECT_EQ(_animation->currentFrameLabel(), "six");

    // This does not move the place where `play` goes on: 7 comes next, not 2.
    _animation->showFrame(1);
    _animation->play();
    // 40 ms skip a frame and carry 8, which make the next 24 skip another.
    EXPECT_EQ(framesShown({16, 40, 24, 16, 16}), (std::vector{7, 9, 11, 12, 1}));
}

TEST_F(Blitted, ACopySharesTheBitmapsAndCallsBackOnEveryLapButForTheFirstFrame) {
    BlittedAnimation model;
    model.init(symbol(), {}, false);
    std::string called;
    model.addCallBack(1, [&](BlittedAnimation&) { called += "1"; });
    model.addCallBack(6, [&](BlittedAnimation&) { called += "6"; });
    _animation->copyFromTemplate(model);
    // Only calls made while playing are to count.
    called.clear();

    _animation->playFromFrame("six");
    // Thirteen frames show 6 to 12 and then 1 to 6: the sixth twice, and once the first, whose
    // callback stays silent.
    frames(13);

    EXPECT_EQ(called, "66");
    EXPECT_EQ(&_animation->animationSteps(), &model.animationSteps());
}

} // namespace
} // namespace brisvale::test
