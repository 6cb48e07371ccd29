/*
 * Checks how two families of buttons answer the pointer: one built from a layout with a labelled
 * frame for each look, the other from a list of textures. The tests send presses, moves and
 * releases through the display, then compare the look shown with the clicks counted and, for some,
 * the sounds played. The last test also follows a button's state into the sound switches.
 */
#include "kit/KitTest.h"
#include "kit/buttons/BtnBaseScene.h"
#include "kit/buttons/BtnSoundScene.h"
#include "platform/core/Xml.h"
#include "platform/display/Layouts.h"

namespace brisvale::test {
namespace {

constexpr Point INSIDE{50, 50};
constexpr Point OUTSIDE{500, 500};

class LayoutButton : public KitTest {
protected:
    // The layout has to be in the display before the button is added, since the button asks for it
    // by name.
    LayoutButton() {
        std::string looks;
        for (const char* label : {"normal", "mouseOver", "pressed", "selected", "inactive"}) {
            looks += fmt::format(R"(<frame label="{}"><quad width="100" height="100"/></frame>)", label);
        }
        display.layouts().add(XmlDocument::parse("<layouts><symbol name='B'>" + looks + "</symbol></layouts>", "test"),
                              "test");
        _button = display.classic().add<BtnBase>("B");
        _button->setClickSound("BtnClickPress");
        _counting = _button->on(BtnBase::CLICKED, [this] { ++_clicks; });
    }

    // Presses at the first point, passes through all of them and lets go at the last, so the path
    // needs at least one point.
    void drag(std::initializer_list<Point> path) {
        display.pointerMove(*path.begin());
        display.pointerDown(*path.begin());
        for (const Point point : path) {
            display.pointerMove(point);
        }
        display.pointerUp(*std::rbegin(path));
    }

    std::shared_ptr<BtnBase> _button;
    int _clicks = 0;
    Handle _counting;
};

TEST_F(LayoutButton, WithAMouseClicksOnlyForAPressThatBeganOnIt) {
    drag({OUTSIDE, INSIDE});
    drag({INSIDE, OUTSIDE});
    EXPECT_EQ(_clicks, 0);
    EXPECT_EQ(_button->currentLabel(), "normal");

    // Leaving the button does not call the press off, as long as the pointer is back on it for the
    // release.
    drag({INSIDE, OUTSIDE, INSIDE});
    EXPECT_EQ(_clicks, 1);
    // The sound belongs to the press, not the click: the second and third drags began on the
    // button, and only the third clicked.
    EXPECT_EQ(audio.timesPlayed("BtnClickPress"), 2);
}

TEST_F(LayoutButton, WithTouchAnyReleaseClicksAndItDoesNotStayPressed) {
    // The setting is static, so it holds for all buttons and not just for this one.
    BtnBase::setMobile(true);
    // The same path gave no click with a mouse.
    drag({OUTSIDE, INSIDE});
    EXPECT_EQ(_clicks, 1);

    display.pointerDown(INSIDE);
    EXPECT_EQ(_button->currentLabel(), "pressed");
    display.pointerUp(INSIDE);
    EXPECT_EQ(_button->currentLabel(), "normal");
}

TEST_F(LayoutButton, InactiveOrSelectedItIsDeafUnlessToldOtherwise) {
    int pressesHeard = 0;
    // Listens on the layer above the button, to count the presses that get past it.
    const Handle listening = display.classic().on(Node::POINTER, [&](const PointerEvent& event) {
        pressesHeard += event.type == PointerEvent::Type::Press ? 1 : 0;
    });
    _button->setActive(false);
    _button->setStopMouseDownPropagation(true);
    tap(INSIDE);
    EXPECT_EQ(_button->currentLabel(), "inactive");
    EXPECT_EQ(pressesHeard, 0) << "an inactive button still keeps its presses to itself";
    _button->setActive(true);
    _button->setSelected(true);
    tap(INSIDE);
    EXPECT_EQ(_clicks, 0);

    // The button is still selected, but now it clicks.
    _button->setInactiveOnSelect(false);
    tap(INSIDE);
    EXPECT_EQ(_clicks, 1);
    // None of the three taps made a sound, not even the last, which did click.
    EXPECT_EQ(audio.timesPlayed("BtnClickPress"), 0);
}

class SceneButtons : public KitTest {
protected:
    // All looks share one texture, so the tests tell them apart by the number of the frame and not
    // by its pixels.
    static TextureVector looks(int count) { return TextureVector(count, Texture::fromBitmap(Bitmap(100, 100))); }
    static std::shared_ptr<TextField> label() { return std::make_shared<TextField>(100, 100); }
};

TEST_F(SceneButtons, APushButtonClicksWhereverItsTouchEndsAndKeepsItsTouchArea) {
    int clicks = 0;
    const auto button = display.scene().add<BtnBaseScene>(looks(3), label());
    button->setOnClick([&] { ++clicks; });
    // Larger than the texture of 100 by 100, so the later tap at 250 hits the button only because
    // of this area.
    button->setCustomClickArea({0, 0, 300, 300});
    button->addFrameGlow("pressed", {});

    display.pointerDown(INSIDE);
    EXPECT_EQ(button->lastFrame(), 3);
    EXPECT_TRUE(button->textField()->format().glow);
    display.pointerMove(OUTSIDE);
    // The touch ends at 500, beyond even the larger area, and is still the first of the two
    // clicks.
    display.pointerUp(OUTSIDE);
    tap({250, 250});

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->lastFrame(), 1);
    EXPECT_FALSE(button->textField()->format().glow);
}

TEST_F(SceneButtons, InactiveWinsOverSelectedAndATouchCalledOffDoesNotClick) {
    const auto button = display.scene().add<BtnBaseScene>(looks(5));
    // Any click at all fails the test, both for the touch called off and for the one that ends on
    // an inactive button.
    button->setOnClick([] { ADD_FAILURE(); });
    display.pointerDown(INSIDE);
    display.cancelTouches();
    EXPECT_EQ(button->lastFrame(), 1);

    display.pointerDown(INSIDE);
    button->setSelected(true);
    EXPECT_EQ(button->lastFrame(), 4);
    // The button is still selected here, yet it shows the fifth look rather than the fourth.
    button->setActive(false);
    display.pointerUp(INSIDE);
    EXPECT_EQ(button->lastFrame(), 5);
}

TEST_F(SceneButtons, TheSoundSwitchSetsBothSwitchesAndItsStoreWinsWhenItIsBuilt) {
    const auto button = display.scene().add<BtnSoundScene>(looks(6), label());
    EXPECT_EQ(button->textField()->text(), "TEXT_SOUND_ON");

    tap(INSIDE);
    EXPECT_EQ(button->lastFrame(), 4);
    EXPECT_EQ(button->textField()->text(), "TEXT_SOUND_OFF");
    EXPECT_FALSE(_kit.sound.soundOn() || _kit.sound.musicOn());

    // This turns on the switch alone. The store still says off from the tap, and the next button
    // reads it while it is built and turns the switch off again.
    _kit.sound.setSoundOn(true);
    EXPECT_FALSE(display.scene().add<BtnSoundScene>(looks(6))->isOn());
    EXPECT_FALSE(_kit.sound.soundOn());
}

} // namespace
} // namespace brisvale::test
