/*
 * Checks how joints, poses, included drawings and nested frames decide where things are drawn, and
 * with them the contact sheets and the hit boxes. The first tests bake small drawings and read
 * colours at points worked out by hand. The last two do without bake(): one writes contact sheets
 * straight from the catalog, the other measures boxes from a hand-written texture list.
 */
#include "bake/ArtFolder.h"
#include "bake/Contact.h"
#include "bake/HitBoxes.h"

#include <gmock/gmock.h>

namespace brisvale::bake {
namespace {

using Posing = ArtFolder;

TEST_F(Posing, JointsTurnAboutTheirPivotsAndCarryTheirChildren) {
    // At rest the arm covers x from 50 to 80 and the hidden hand 80 to 90, both around y = 50. The
    // pivot is the arm's left end.
    draw("arm.svg", R"svg(<g id="arm" data-pivot="50 50" transform="translate(50 50)">
                            <rect y="-5" width="30" height="10" fill="red"/>
                            <rect id="hand" x="30" y="-5" width="10" height="10" fill="blue" display="none"/></g>)svg");
    // The pose shows the hand and turns the arm by 180 degrees, but the clip's own rotation
    // replaces that turn. The shift of 1 makes the first frame take the second key's 0 degrees,
    // and the loop brings the second frame round to the first key's 90.
    list(R"(<pose name="open"><joint id="hand" show="1"/><joint id="arm" rotate="180"/></pose>
            <picture name="rest" svg="arm.svg"/>
            <picture name="gone" svg="arm.svg"><joint id="arm" scale="0"/></picture>
            <clip name="wave" svg="arm.svg" frames="2" loop="true" pose="open">
              <joint id="arm" rotate="1:90 2:0" shift="1"/></clip>)");
    bake();

    EXPECT_EQ(frame("rest").colourAt(70, 50), RED);
    EXPECT_EQ(frame("rest").colourAt(85, 50), CLEAR);
    // A part scaled to nothing leaves an empty frame, which must still be listed.
    EXPECT_EQ(frame("gone").number("w"), 0);
    EXPECT_EQ(frame("wave0001").colourAt(85, 50), BLUE);
    EXPECT_EQ(frame("wave0002").colourAt(50, 85), BLUE);
    EXPECT_EQ(frame("wave0002").colourAt(70, 50), CLEAR);
}

TEST_F(Posing, IncludedElementsKeepTheirOwnPaintAndCanBePosedOneByOne) {
    // The three squares get their blue in three ways: from a group outside the included one, from
    // a class, and from a gradient that refers to another. The host uses the same class and
    // gradient names for red, so a mix-up of the two files would show.
    draw("props/props.svg", R"svg(<style>.paint { fill: blue }</style>
        <linearGradient id="stops"><stop stop-color="blue"/></linearGradient><linearGradient id="paint" href="#stops"/>
        <g fill="blue"><g id="prop"><rect id="bit" width="10" height="10"/><rect x="10" width="10" height="10" class="paint"/>
          <rect x="20" width="10" height="10" fill="url(#paint)"/></g></g>)svg");
    draw("host.svg", R"svg(<style>.paint { fill: red }</style>
        <linearGradient id="paint"><stop stop-color="red"/></linearGradient>
        <rect y="90" width="10" height="10" class="paint"/><rect x="10" y="90" width="10" height="10" fill="url(#paint)"/>
        <g data-include="props/props.svg#prop"/>
        <g id="second" transform="translate(0 20)" data-include="props/props.svg#prop"/>)svg");
    // The path reaches into the second copy only. Its first square moves from y = 20 to 40, while
    // the first copy's stays at 0.
    list(R"(<picture name="host" svg="host.svg"><joint id="second/bit" y="20"/></picture>)");
    bake();

    const BakedFrame host = frame("host");
    for (const double x : {5, 15, 25}) {
        EXPECT_EQ(host.colourAt(x, 5), BLUE) << x;
    }
    EXPECT_EQ(host.colourAt(5, 95), RED);
    EXPECT_EQ(host.colourAt(15, 95), RED);
    EXPECT_EQ(host.colourAt(5, 25), CLEAR);
    EXPECT_EQ(host.colourAt(5, 45), BLUE);
}

TEST_F(Posing, AFrameIsPlacedByItsViewAndClippedToIt) {
    draw("bar.svg", R"(<rect id="bar" width="100" height="10" fill="red"/>)");
    // The view cuts the bar to 20 wide, and in the second frame the bar fills the view's upper 10.
    // Placed at 10, 10 it covers x from 10 to 30 and y from 10 to 20, so the points at y = 22 and
    // x = 32 are clear.
    draw("scene.svg", R"svg(<g transform="translate(10 10)" data-frame="drop0002"/>)svg");
    list(R"(<clip name="drop" svg="bar.svg" frames="2" view="40 40 20 20"><joint id="bar" y="1:0 2:40"/></clip>
            <picture name="scene" svg="scene.svg"/>)");
    bake();

    EXPECT_EQ(frame("scene").colourAt(11, 11), RED);
    EXPECT_EQ(frame("scene").colourAt(11, 22), CLEAR);
    EXPECT_EQ(frame("scene").colourAt(32, 11), CLEAR);
}

TEST_F(Posing, ContactSheetsAreWrittenDespiteOtherBrokenFiles) {
    draw("good.svg", "<rect width='9' height='9'/>");
    draw("bad.svg", "<g>");
    list(R"(<clip name="myClip" svg="good.svg" frames="3"/><picture name="myA" svg="good.svg"/>
            <picture name="myB" svg="good.svg"/><picture name="theirs" svg="bad.svg"/>)");
    writeFile(art() / "torn.sheet.xml", "<sheet");
    std::vector<std::string> warnings;
    const Catalog::Warn warn = [&](const std::string& warning) { warnings.push_back(warning); };

    // The clip gets a sheet of its own and the two pictures share one. "theirs" does not match the
    // prefix, so its broken drawing causes no warning.
    EXPECT_THAT(writeContactSheets(Catalog(art(), warn), {.out = data(), .prefixes = {"my"}}, warn),
                testing::ElementsAre(data() / "myClip.png", data() / "pictures.png"));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("torn.sheet.xml")));
}

TEST_F(Posing, HitBoxesAreMeasuredAsTheGameDoes) {
    writeFile(data() / "list.xml", R"(<data>
        <Texture name="Canon" type="Canon" hitLeft="10" hitTop="20" hitRight="-30" hitBottom="-5"/>
        <Texture name="Hole" type="Hole" hitLeft="10" hitTop="20" hitRight="70"/>
        <Texture name="Player1_Walk" type="PlayerAnimation" xHit="40" yHit="50" widthHit="13" heightHit="20"/>
        <Texture name="Player1_Fall" type="PlayerAnimation" xOff="-7" yOff="8"/>
        <Texture name="Floor" type="Floor"/></data>)");
    const HitBoxes boxes(data() / "list.xml");

    // The negative right and bottom count from the far edges: 200 - 10 - 30 = 160 wide and 100 -
    // 20 - 5 = 75 high.
    EXPECT_EQ(boxes.find("Canon", 200, 100).value().text(), "10 20 160 75");
    // Here the right is a position from the left edge, 70 - 10 = 60 wide, and without a bottom the
    // box reaches the frame's end: 100 - 20 = 80.
    EXPECT_EQ(boxes.find("Hole", 200, 100).value().text(), "10 20 60 80");
    // The fall uses the walk's box, less its own offsets: 40 + 7 = 47 and 50 - 8 = 42.
    EXPECT_EQ(boxes.find("Player1_Fall", 200, 100).value().text(), "47 42 13 20");
    EXPECT_FALSE(boxes.find("Floor", 200, 100));
}

} // namespace
} // namespace brisvale::bake
