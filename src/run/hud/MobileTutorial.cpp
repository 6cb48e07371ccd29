/*
 * Looks the current label up in a fixed table and builds the popup anew from the row found: a
 * localized text and, where the row names one, a hand clip. `showFrame` in the base stores the
 * label before it calls `draw`, which reads it from there.
 */
#include "run/hud/MobileTutorial.h"

#include "assets/Assets.h"
#include "kit/text/LocalizedTextGame.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureClip.h"
#include "run/hud/HintText.h"

#include <algorithm>

namespace brisvale {
namespace {

struct Lesson {
    std::string_view label;
    std::string_view textId;
    /// Empty for a lesson without a gesture.
    std::string_view hand;
    Point handPosition;
    // Lets the clip of a swipe to the right serve for one to the left.
    bool mirrored = false;
};

constexpr Lesson LESSONS[] = {
    {"Jump", "TEXT_TUTORIAL_1", "hand_tap", {-105, -10}},
    {"doubleJump", "TEXT_TUTORIAL_2", "hand_tap", {-105, -10}},
    {"collectCoins", "TEXT_TUTORIAL_3"},
    {"jumpDown", "TEXT_TUTORIAL_4", "Animation_swipeDown", {-106, -140}},
    {"collectBoost", "TEXT_TUTORIAL_5"},
    {"boost", "TEXT_TUTORIAL_6", "Animation_swipeRight", {-133, 200}},
    {"end", "TEXT_TUTORIAL_7"},
    {"special2", "TEXT_TUTORIAL_8", "Animation_swipeUp", {-106, -12}},
    {"special1", "TEXT_TUTORIAL_9", "Animation_swipeRight", {1000, 300}, true},
    {"dashThrough", "TEXT_TUTORIAL_10", "Animation_swipeRight", {-133, 200}},
};

constexpr double TEXT_WIDTH = 1083;

} // namespace

void MobileTutorial::draw() {
    // Without this the previous lesson's text and hand would stay beside the new ones.
    removeChildren();
    // Labels must match exactly, capitals included: `Jump` has one and `doubleJump` starts
    // without.
    const Lesson* lesson = std::ranges::find(LESSONS, currentFrameLabel(), &Lesson::label);
    if (lesson == std::end(LESSONS)) {
        addText("Testtutorial: " + currentFrameLabel());
        return;
    }
    addText(LocalizedTextGame::inst().getText(lesson->textId));
    if (!lesson->hand.empty()) {
        const auto hand = add<TextureClip>(Assets::inst().requireTextureVector(lesson->hand), HAND_RATE);
        hand->setPosition(lesson->handPosition.x, lesson->handPosition.y);
        hand->setScaleX(lesson->mirrored ? -1 : 1);
        hand->play();
    }
}

void MobileTutorial::addText(std::string text) {
    const auto field = add<TextField>(TEXT_WIDTH, 0, std::move(text), hintFormat(70));
    // The field first grows to fit its text so that its height can be read, and is then fixed with
    // 20 to spare: text that measures 150 gets a box of 170.
    field->setAutoSize(TextField::AutoSize::Height);
    const double fitted = field->height();
    field->setAutoSize(TextField::AutoSize::None);
    field->setBox(TEXT_WIDTH, fitted + 20);
    field->setPosition(22, -8);
}

} // namespace brisvale
