/*
 * Holds the pieces that the club and player tables share: headings, row grounds and markers, the
 * loading and error views, and the fading of rows at the list's edges. The add functions put their
 * nodes into the parent they are given, whose children they then are. The fading runs on each
 * frame for as long as its handle is kept active.
 */
#include "screens/tables/TableParts.h"

#include "account/WebServiceManager.h"
#include "platform/display/Display.h"
#include "screens/MenuStyle.h"
#include "screens/tables/Loading.h"

#include <algorithm>

namespace brisvale::table {

std::shared_ptr<TextField> addHeader(Node& table, std::string_view textId, double x, double width, Align align) {
    return menu::addText(table, {x, 10, width, 84}, menu::text(textId), menu::outlined(50, align));
}

void addRowGround(Node& row, double width) {
    constexpr double LINE = 2;
    row.add<Quad>(width, ROW_HEIGHT, menu::WHITE);
    // The line lies within the row's height, so rows stacked ROW_HEIGHT apart do not cover it.
    row.add<Quad>(width, LINE, 0xE6DCC3)->setY(ROW_HEIGHT - LINE);
}

NodePtr addRowMarker(Node& row, double width) {
    const NodePtr marker = row.add<Quad>(width, ROW_HEIGHT, 0xFF9A1F, 0.2);
    marker->setName("marker");
    return marker;
}

std::shared_ptr<TextField> addClubName(Node& row, const Rect& box, double size, const std::string& name) {
    const auto label = menu::addText(row, box, menu::text("TEXT_FANS_OF"), menu::plain(size, menu::GREY));
    label->setAutoSize(TextField::AutoSize::Width);
    // The label's width depends on its text, so the name starts where the label ends. For a box
    // from 140 to 610, size 36 and a label 100 wide, left is 140 + 100 + 12 = 252, and the name
    // gets the remaining 358.
    const double left = box.x + label->width() + size / 3;
    return menu::addText(row, {left, box.y, box.right() - left, box.height}, name, menu::bold(size, menu::INK));
}

void addErrorView(Node& layer, Point middle, std::string buttonName) {
    const NodePtr view = layer.add<Node>();
    // The parts below are placed relative to this point, hence their negative offsets.
    view->setPosition(middle.x, middle.y);
    menu::addImage(*view, "ConnectionLost", {-140, -255});
    menu::addText(*view, {-380, -15, 760, 130}, menu::text("TEXT_NO_CONNECTION"),
                  menu::wrapped(menu::bold(50, menu::INK, Align::Center)));
    menu::addButton(*view, {.name = std::move(buttonName),
                            .looks = "BtnDefault",
                            .at = {-250, 130},
                            .label = menu::defaultLabel("TEXT_CONNECT"),
                            .onClick = [] { WebServiceManager::inst().reloadTables(); }});
}

void addLoadingView(Node& layer, Point middle) {
    const auto loading = layer.add<Loading>();
    loading->centerPivot();
    loading->setPosition(middle.x, middle.y);
}

Handle fadeRowsAtEdges(const ListContainer& list) {
    // How much of a row shows when it has faded away, and when it begins to.
    constexpr double GONE = 0.45 * ROW_HEIGHT;
    constexpr double WHOLE = 0.85 * ROW_HEIGHT;
    // The callback holds a reference to the list, so the caller must cancel the handle before the
    // list goes.
    return Display::inst().scene().onFrame([&list](double /*seconds*/) {
        for (const NodePtr& row : list.shownItems()) {
            const double top = list.scrollPosition() + row->y();
            // Takes the smaller of what shows below the list's top edge and above its bottom edge.
            // With 0.65 of a row on show, the opacity is (0.65 - 0.45) / (0.85 - 0.45) = 0.5.
            const double shown = std::min(top + ROW_HEIGHT, list.containerHeight() - top);
            // Rows out of view stay opaque, since a jump may bring them in before the next frame.
            row->setAlpha(shown > 0 ? std::clamp((shown - GONE) / (WHOLE - GONE), 0.0, 1.0) : 1);
        }
    });
}

} // namespace brisvale::table
