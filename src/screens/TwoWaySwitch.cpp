/*
 * Lays two knob buttons over each other and shows one at a time. A click first updates the looks
 * through `show` and then tells the owner.
 */
#include "screens/TwoWaySwitch.h"

#include "screens/MenuStyle.h"

namespace brisvale {
namespace {

constexpr double WIDTH = 160;
constexpr double GAP = 20;
constexpr double DIMMED = 0.5;

} // namespace

TwoWaySwitch::TwoWaySwitch(const Setup& setup) {
    // With a word width of 320, this box spans -340 to -20 and the right one begins at 180.
    _leftWord = menu::addText(*this, {-GAP - setup.wordWidth, 2, setup.wordWidth, 80}, setup.left.word,
                              menu::outlined(48, Align::Right));
    _rightWord = menu::addText(*this, {WIDTH + GAP, 2, setup.wordWidth, 80}, setup.right.word, menu::outlined(48));
    const auto addKnob = [&](std::string_view looks, const Side& leadsTo, bool toLeft) {
        // The handler copies `onChange`, since `setup` is only borrowed for the constructor.
        return menu::addButton(*this, {.name = leadsTo.buttonName,
                                       .looks = looks,
                                       .touchArea = setup.touchArea,
                                       .onClick = [this, toLeft, onChange = setup.onChange] {
                                           show(toLeft);
                                           onChange(toLeft);
                                       }});
    };
    // The pairing is crosswise: the knob seen while left is chosen leads to the right, and carries
    // that side's name.
    _knobLeft = addKnob("switch_left", setup.right, false);
    _knobRight = addKnob("switch_right", setup.left, true);
    // Sets the looks without calling `onChange`, so the owner sets its own content to match.
    show(setup.onLeft);
}

void TwoWaySwitch::show(bool onLeft) {
    _knobLeft->setVisible(onLeft);
    _knobRight->setVisible(!onLeft);
    _leftWord->setAlpha(onLeft ? 1 : DIMMED);
    _rightWord->setAlpha(onLeft ? DIMMED : 1);
}

} // namespace brisvale
