/*
 * Builds clips from layouts written in XML and checks the resulting node trees, their frames and
 * the errors that broken layouts give. A fixture puts an index and one layout file in place of the
 * real ones and supplies a texture source, so the tests need no game assets. The tests then create
 * symbols by name, or add further documents to the same layouts object, and look at parts, bounds
 * and error texts.
 */
#include "platform/display/Layouts.h"

#include "platform/core/Xml.h"
#include "platform/display/Samples.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureClip.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Inherits the constructors of LayoutClip, so registration by class name can make it. It adds
// nothing else: being able to ask for a part as Button proves that the class attribute was
// followed.
class Button final : public LayoutClip {
public:
    using LayoutClip::LayoutClip;
};

class Layout : public testing::Test, public TestDisplay {
protected:
    // Members are initialized before this body runs, so layouts is already bound when the texture
    // source is set on it.
    Layout() {
        files.substitute("layouts/index.xml", R"(<layouts><file path="layouts/all.xml"/></layouts>)");
        files.substitute("layouts/all.xml", R"(<layouts>
            <symbol name="Ok" class="Button"><quad name="back"/>
              <frame label="normal"><image name="up" texture="plate"/></frame>
              <frame label="pressed"><image name="down" texture="plate" width="40"/></frame>
              <text name="label" id="TEXT_OK" x="7" width="90" height="30">Fine</text></symbol>
            <symbol name="Popup"><group x="10"><place symbol="Ok" name="ok" x="5"/></group>
              <clip name="spinner" texture="plate" fps="60"/></symbol></layouts>)");
        const TexturePtr plate = plainTexture(10, 10, 0);
        // The first function knows only "plate" and gives null for other names, which is how a
        // missing texture is provoked. The second gives ten frames for whatever name it gets.
        layouts.setTextureSource({[plate](std::string_view name) { return name == "plate" ? plate : nullptr; },
                                  [plate](std::string_view) { return TextureVector(10, plate); }});
    }

    static std::vector<std::string> childNames(const Node& node) {
        std::vector<std::string> names;
        for (const NodePtr& child : node.children()) {
            names.push_back(child->name());
        }
        return names;
    }

    Layouts& layouts = display.layouts();
};

TEST_F(Layout, FramesSwapTheirPartsInPlace) {
    const auto clip = layouts.create("Ok");
    clip->add<Node>()->setName("extra");
    clip->showFrame("pressed");
    // An unknown label and an index past the two frames both leave the frame "pressed" showing.
    clip->showFrame("unknown");
    clip->showFrame(3);
    // "down" stands where "up" stood, between "back" and "label", and the child added by hand
    // keeps its place at the end.
    EXPECT_THAT(childNames(*clip), ElementsAre("back", "down", "label", "extra"));
    EXPECT_EQ(clip->part("down")->width(), 40);
    // A part of a hidden frame can still be reached by its name, but it has no parent while
    // hidden.
    EXPECT_EQ(clip->part("up")->parent(), nullptr);
    EXPECT_THROW(clip->part<TextField>("up"), Error);
}

TEST_F(Layout, ClassesLocalizerAndAnimationsTakePart) {
    layouts.registerClass<Button>("Button");
    layouts.setLocalizer([](std::string_view id, const std::shared_ptr<TextField>& field) {
        field->setText(fmt::format("{} {}", id, field->text()));
        return field;
    });
    const auto popup = layouts.create("Popup");
    const auto label = popup->part<Button>("ok")->part<TextField>("label");
    EXPECT_EQ(label->text(), "TEXT_OK Fine");
    // 10 of the group, 5 of the placed symbol and 7 of the text add up to 22.
    EXPECT_EQ(label->globalBounds().x, 22);

    display.scene().stop();
    // The scene is stopped, so the three steps counted below show that the classic stage runs on
    // its own. After popup->stop(), which also reaches the nested spinner, three more frames
    // change nothing.
    display.classic().addChild(popup);
    frames(3);
    popup->stop();
    frames(3);
    EXPECT_EQ(popup->part<TextureClip>("spinner")->currentFrame(), 3);
}

TEST_F(Layout, AMistakeIsNamedWithItsFile) {
    for (const auto& [part, named] : {std::pair{"<image texture='gone'/>", "gone"},
                                      {"<quad x='left'/>", "left"},
                                      {"<quad color='#12345Z'/>", "#12345Z"},
                                      {"<text align='top'/>", "top"},
                                      {"<circle/>", "circle"},
                                      {"<place symbol='Bad'/>", "itself"},
                                      {"<place symbol='Nowhere'/>", "symbol Bad: it places the symbol \"Nowhere\""}}) {
        // Each round adds the symbol Bad again, and the newest definition must win, or the error
        // of an earlier round would come back.
        layouts.add(XmlDocument::parse(fmt::format("<layouts><symbol name='Bad'>{}</symbol></layouts>", part), ""),
                    "bad.xml");
        EXPECT_THAT([&] { layouts.create("Bad"); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("bad.xml"), HasSubstr(named))));
    }
}

TEST_F(Layout, TheCheckBuildsEverySymbolWithoutTheGamesClasses) {
    int made = 0;
    layouts.registerFactory("Button", [&made](std::string_view symbol) {
        ++made;
        return std::make_shared<LayoutClip>(symbol);
    });
    layouts.setLocalizer([&made](std::string_view, std::shared_ptr<TextField> field) {
        ++made;
        return field;
    });
    EXPECT_NO_THROW(layouts.check());
    EXPECT_EQ(made, 0);

    layouts.add(XmlDocument::parse("<layouts><symbol name='Unshown'><image texture='gone'/></symbol></layouts>", ""),
                "late.xml");
    EXPECT_THAT([&] { layouts.check(); },
                testing::ThrowsMessage<Error>(HasSubstr(R"(late.xml: symbol Unshown: there is no texture "gone")")));
    // Popup places one Ok, which means one call of the factory for Button and one of the localizer
    // for TEXT_OK.
    layouts.create("Popup");
    EXPECT_EQ(made, 2) << "after a failed check, the classes and the localizer take part again";
}

} // namespace
} // namespace brisvale::test
