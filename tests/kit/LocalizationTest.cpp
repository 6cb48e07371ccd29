/*
 * Loads small XML tables into the kit's game texts or a portal's texts and checks lookups,
 * fallbacks and the clips that show them. A clip registers with the texts under an id and changes
 * its field when the table, the language or its replacements change. The GPU test compares drawn
 * pixels, since the clip then holds a picture instead of a live field.
 */
#include "kit/KitTest.h"
#include "kit/text/LocalizedTextClip.h"
#include "kit/text/LocalizedTextUI.h"
#include "platform/core/Error.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace brisvale::test {
namespace {

class Texts : public KitTest {
protected:
    // The field's own text and font are what a clip shows until a table or a language calls for
    // others.
    std::shared_ptr<LocalizedTextClip> addClip(const std::string& id) {
        const auto field = std::make_shared<TextField>(400, 80, "designed", TextFormat{.font = "Zeduru Veruv"});
        return display.classic().add<LocalizedTextClip>(_texts, id, field);
    }

    LocalizedTextGame& _texts = _kit.texts;
};

TEST_F(Texts, FallBackToEnglishAndThenToTheIdWhichIsRecordedOnce) {
    EXPECT_EQ(_texts.getText("A"), "A");
    loadTexts(_texts, R"(<supportedLanguages>en,DE</supportedLanguages>
        <text id="A"><en> one </en><de>eins</de></text>
        <text id="B"><en>two</en><de/></text>
        <text id="C"><en/><de/></text>)");
    _texts.setLanguage("de");

    // B has an empty German entry and falls back to English. C is empty in both languages and D is
    // not in the table, so both yield their ids.
    EXPECT_EQ(_texts.getText("A"), "eins");
    EXPECT_EQ(_texts.getText("B"), "two");
    EXPECT_EQ(_texts.getText("C") + _texts.getText("C") + _texts.getText("D"), "CCD");
    // A clip differs from getText here: with an entry that is empty in both languages it shows
    // nothing, not the id.
    EXPECT_EQ(addClip("C")->textField()->text(), "");
    EXPECT_EQ(_texts.copyMissingTextsToClipboard(), 2);
    EXPECT_THAT(device.clipboard, testing::ContainsRegex(R"(<text id="D">\s*<en><!\[CDATA\[D\]\]></en>\s*<de />)"));
}

TEST_F(Texts, ALaterTableReplacesWholeEntriesAndABrokenOneThrowsAndChangesNothing) {
    loadTexts(_texts, R"(<text id="A"><en>one</en><de>eins</de></text><text id="B"><en>two</en></text>)");
    // The flag counts for the entries after it, so A stays as written and C is decoded. The new A
    // has no German, and the old "eins" must not survive.
    loadTexts(_texts,
              R"(<text id="A"><en>Zm9v</en></text><encoded>true</encoded><text id="C"><en>YQ0KYg==</en></text>)");
    EXPECT_THAT([&] { loadTexts(_texts, R"(<text id="B"><en>broken</text>)"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("texts.xml: line 1: ")));
    _texts.setLanguage("de");

    EXPECT_EQ(_texts.getText("A"), "Zm9v");
    EXPECT_EQ(_texts.getText("B"), "two");
    EXPECT_EQ(_texts.getText("C"), "a\nb");
}

TEST_F(Texts, ThePortalsTableIsReplacedWholeAndStaysEncoded) {
    LocalizedTextUI portal(platform);
    loadTexts(portal, R"(<text id="A"><en>Zm9v</en></text><encoded>true</encoded>)");
    EXPECT_EQ(portal.getText("A"), "foo");

    // The portal's flag also covers the entry before it and lasts into this table, which has none
    // of its own. Line ends are kept by getText and shortened by clipText.
    loadTexts(portal, R"(<text id="B"><en>YQ0KYg==</en></text>)");
    EXPECT_EQ(portal.getText("A"), "A");
    EXPECT_EQ(portal.getText("B"), "a\r\nb");
    EXPECT_EQ(portal.clipText("B", ""), "a\nb");
}

TEST_F(Texts, AClipFollowsTheTableTheLanguageAndItsReplacements) {
    const auto clip = addClip("A");
    const TextField& field = *clip->textField();
    EXPECT_EQ(field.text(), "designed");

    loadTexts(_texts, R"(<text id="A"><en>%n and %n</en><ru>%n и %m</ru></text>)");
    // An empty replacement leaves the placeholder standing. A filled one takes the first match
    // only, hence "1 and %n".
    clip->replace("%n", "");
    EXPECT_EQ(field.text(), "%n and %n");
    clip->replace("%n", "1");
    EXPECT_EQ(field.text(), "1 and %n");

    // These pairs supersede the earlier one and run in order: "%n и %m" becomes "%m и %m", then "2
    // и %m".
    clip->replaceMultiple({{"%n", "%m"}, {"%m", "2"}});
    _texts.setLanguage("ru");
    EXPECT_EQ(field.text(), "2 и %m");
    EXPECT_EQ(field.format().font, "Arial");
    _texts.setLanguage("en");
    EXPECT_EQ(field.format().font, "Zeduru Veruv");
}

TEST_F(Texts, InGpuModeAClipShowsAPictureOfItsCurrentText) {
    loadTexts(_texts, R"(<text id="A"><en>I</en><de>Viel mehr</de></text>)");
    const auto clip = addClip("A");
    clip->setPosition(100, 50);
    clip->setAlpha(0.5);
    display.scene().add<Quad>(600, 200, 0x0000FF);
    _texts.setLanguage("de");
    const Bitmap live = draw();
    _texts.setLanguage("en");
    const Bitmap english = draw();

    _texts.setGpuMode(true);
    // The picture is made anew while the clip is scaled and turned. Neither may leak into the
    // picture or its bounds, nor be lost from the clip.
    clip->setScale(3);
    clip->setRotation(1);
    clip->forceRender();
    _texts.setLanguage("de");
    EXPECT_EQ(clip->scaleX(), 3);
    EXPECT_EQ(clip->rotation(), 1);
    ASSERT_EQ(clip->numChildren(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<Image>(clip->children().front()), nullptr);
    EXPECT_EQ(clip->localBounds(), (Rect{0, 0, 400, 80}));

    clip->setScale(1);
    clip->setRotation(0);
    // The capture draws once, when the lambda is made, so both comparisons use the same shot.
    const auto looksLike = [shown = draw()](const Bitmap& other) {
        // Where two letters touch, they fade as one picture and not each for itself.
        return std::ranges::equal(shown.pixels, other.pixels, [](int a, int b) { return std::abs(a - b) < 32; });
    };
    EXPECT_TRUE(looksLike(live));
    // Shows that the tolerance of 31 per value is still tight enough to tell the two languages
    // apart.
    EXPECT_FALSE(looksLike(english));
}

} // namespace
} // namespace brisvale::test
