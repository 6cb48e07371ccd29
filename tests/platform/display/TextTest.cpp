/*
 * Measures and lays out text and drives input fields with simulated keys and taps. Expected sizes
 * are derived from the text engine's own measurements and not from fixed pixel numbers, so they
 * hold for whichever font is loaded. The later tests use fields on the classic stage, where focus
 * decides which field gets the typing.
 */
#include "platform/display/InputField.h"
#include "platform/display/TextEngine.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

class Texts : public testing::Test, public TestDisplay {
protected:
    double widthOf(std::string_view text) { return display.textEngine().measure(text, {}); }

    double lineHeight = display.textEngine().metrics({}).lineHeight();
};

TEST_F(Texts, PairsAreKerned) {
    // The pair has to come out more than one unit narrower than its letters alone, so rounding
    // cannot pass for kerning.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
    EXPECT_NEAR(widthOf("HH"), 2 * widthOf("H"), 0.05);
}

TEST_F(Texts, LinesBreakBetweenWordsAndShrinkBeforeAWordIsBroken) {
    // The lines are "one two", "three" and "four". The carriage return and the line feed make a
    // single break, or there would be four.
    EXPECT_NEAR(TextField(widthOf("one two"), 500, "one two three\r\nfour").textBounds().height, 3 * lineHeight, 0.01);

    // Half the needed width leads to text of half the size on one line, not to a word broken in
    // two.
    const Rect word = TextField(widthOf("Weltmeisterschaft") / 2, 500, "Weltmeisterschaft").textBounds();
    EXPECT_NEAR(word.height, lineHeight / 2, 0.5);

    // Too long to be rescued by shrinking alone, so this word is broken after all. It must then
    // fill most of the box without leaving it.
    const Rect endless = TextField(200, 100, std::string(300, 'W')).textBounds();
    EXPECT_LE(endless.right(), 200.001);
    EXPECT_LE(endless.bottom(), 100.001);
    EXPECT_GT(endless.height, 80);
}

TEST_F(Texts, ANoBreakSpaceIsAsWideAsASpaceAndKeepsItsWordsTogether) {
    EXPECT_NEAR(widthOf("500\u00A0m"), widthOf("500 m"), 0.01);
    // An ordinary space would let "run 500" fill the first line. Here "500" has to move down with
    // its "m", and that pair becomes the widest line.
    EXPECT_NEAR(TextField(widthOf("run 500"), 500, "run 500\u00A0m on").textBounds().width, widthOf("500 m"), 0.5);
}

TEST_F(Texts, TheBoxAlignsTheTextOrFollowsIt) {
    TextField field(400, 100, "Go", {.align = Align::Right, .verticalAlign = VerticalAlign::Bottom});
    EXPECT_DOUBLE_EQ(field.textBounds().right(), 400);
    EXPECT_DOUBLE_EQ(field.textBounds().bottom(), 100);
    field.setAutoSize(TextField::AutoSize::Width);
    field.setText("Go on");
    EXPECT_NEAR(field.width(), widthOf("Go on"), 0.5);
}

TEST_F(Texts, TypingKeepsToRestrictionLengthAndCaret) {
    const auto field = display.classic().add<InputField>(400, 60);
    // Two ranges, Latin and Cyrillic small letters, and a final hyphen that stands for itself.
    field->setRestriction("a-zа-я-");
    field->setMaxChars(5);
    // No field has the focus yet, so this text goes nowhere.
    display.typeText("lost");
    press(*field);
    // The digit and the capital are refused, which leaves "aя-". Left and Backspace then take out
    // the whole two-byte letter before the hyphen.
    display.typeText("a1яB-");
    display.pressKey(Key::Left);
    display.pressKey(Key::Backspace);
    // Typed before the hyphen. With "abcd-" the five characters are reached, and "e" and "f" are
    // dropped.
    display.typeText("bcdef");
    EXPECT_EQ(field->text(), "abcd-");
    // Puts the caret at the very start, so Delete takes the "a".
    tap({1, 30});
    display.pressKey(Key::Delete);
    EXPECT_EQ(field->text(), "bcd-");
    field->setPassword(true);
    EXPECT_DOUBLE_EQ(field->textBounds().width, widthOf("••••"));
}

TEST_F(Texts, TheKeyboardMovesOnAndIsLost) {
    const auto first = display.classic().add<InputField>(400, 60);
    const auto second = display.classic().add<InputField>(400, 60);
    second->setY(100);
    int losses = 0;
    const Handle listener = second->on(InputField::FOCUS_OUT, [&] { ++losses; });
    const std::vector<std::function<void()>> ways{[&] {
                                                      tap({900, 500});
                                                  },
                                                  [&] { second->setVisible(false); },
                                                  [&] { second->removeFromParent(); }};
    for (const auto& lose : ways) {
        second->setVisible(true);
        press(*first);
        display.pressKey(Key::Tab);
        EXPECT_TRUE(second->focused());
        lose();
        frames(1);
        EXPECT_EQ(display.focus(), nullptr);
        // Reads the count and resets it, so each way must cause exactly one loss of its own.
        EXPECT_EQ(std::exchange(losses, 0), 1);
    }
}

} // namespace
} // namespace brisvale::test
