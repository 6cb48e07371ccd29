#include "drive/Survey.h"

#include "kit/list/ListContainer.h"
#include "platform/display/Display.h"
#include "platform/display/Painter.h"

namespace brisvale::drive {
namespace {

using Visit = std::function<void(Node&, const Rect&)>;

/// `toScreen` takes the units of the node's parent to pixels, and `alpha` is the parent's with its ancestors'.
void walk(Node& node, Matrix toScreen, Rect window, double alpha, const Visit& visit) {
    alpha *= node.alpha();
    // What the painter leaves out, a player cannot see either.
    if (!node.visible() || alpha < Painter::LEAST_VISIBLE_ALPHA) {
        return;
    }
    toScreen = toScreen * node.transform();
    if (node.clipRect()) {
        window = window.intersection(toScreen.apply(*node.clipRect()));
    }
    const Rect area = window.intersection(toScreen.apply(node.localBounds()));
    if (area.empty()) {
        return;
    }
    visit(node, area);
    for (const NodePtr& child : node.children()) {
        walk(*child, toScreen, window, alpha, visit);
    }
}

} // namespace

void forEachVisible(Display& display, const Visit& visit) {
    for (Stage* stage : {&display.scene(), &display.classic()}) {
        const Point origin = stage->toScreen({0, 0});
        const Point unit = stage->toScreen({1, 1});
        const Matrix toScreen{.a = unit.x - origin.x, .d = unit.y - origin.y, .tx = origin.x, .ty = origin.y};
        walk(*stage, toScreen, stage->viewport(), 1, visit);
    }
}

bool reaches(Display& display, Point pixel, const Node& node) {
    const Node* hit = display.nodeAt(pixel);
    if (hit == nullptr) {
        return false;
    }
    // A list's pad takes the touches of its rows and passes the taps on.
    const auto* list = dynamic_cast<const ListContainer*>(hit->parent());
    return node.contains(*hit) || (list != nullptr && list->contains(node));
}

} // namespace brisvale::drive
