/*
 * Stacks rows on one layer, moves that layer by touch or by a speed that fades, and asks the
 * handler for pages at either end. Rows, spans and layer children are three views of one list:
 * `_items` and `_spans` must match index by index, and `showRowsNearView` derives the children
 * from them. While a finger is down, `onTouch` moves the layer and `step` measures its speed; once
 * it has gone, `step` applies glide and spring. A page request puts in a loading row, which
 * `addTopItems` or `addBottomItems` takes out again.
 */
#include "kit/list/ListContainer.h"

#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace brisvale {
namespace {

/// How far past its ends the list must be pulled to ask for a page.
constexpr double TOP_PULL = 10;
constexpr double BOTTOM_PULL = 20;
/// A finger that moves no more than this is resting, and keeps its speed for a few frames.
constexpr double RESTING_DISTANCE = 3;
constexpr int MAX_SKIPPED_SAMPLES = 3;
/// How far above and below the window rows stay on the stage, as a share of its height: a glide, a row that slides to
/// another place and a layer that is moved by a tween come into view on it before the next frame takes them in.
constexpr double NEAR_VIEW = 0.5;

} // namespace

ListContainer::ListContainer(int width, int height) : _height(height) {
    const NodePtr window = add<Node>();
    window->setClipRect(Rect{0, 0, static_cast<double>(width), static_cast<double>(height)});
    _itemLayer = window->add<Node>();
    _pad = add<Quad>(width, height, 0x000000, 0);
}

void ListContainer::addItem(NodePtr row, bool jumpToTheEnd, bool marked) {
    if (marked) {
        _markedItem = row;
    }
    if (!_items.empty()) {
        // Only a first row keeps the y it came with; others start at the foot of the last one.
        row->setY(_spans.back().bottom);
    }
    _spans.push_back({row->y(), row->y() + row->height()});
    _items.push_back(std::move(row));
    _reloadInProgress = false;
    if (jumpToTheEnd) {
        jumpToEnd();
    }
    showRowsNearView();
}

void ListContainer::addItemToTop(NodePtr row, bool marked) {
    if (marked) {
        _markedItem = row;
    }
    // The place is provisional: `restack` keeps just the height of this span and works out the
    // rest.
    _spans.insert(_spans.begin(), {0, row->height()});
    _items.insert(_items.begin(), std::move(row));
    restack();
    _reloadInProgress = false;
    showRowsNearView();
}

void ListContainer::removeItem(const NodePtr& row) {
    drop(row);
    restack();
    showRowsNearView();
}

void ListContainer::addTopItems(const std::vector<NodePtr>& rows) {
    removeItem(std::exchange(_loadingRow, nullptr));
    if (rows.empty()) {
        jumpToBegin();
        // Leaving without touching `_reloadInProgress` is what ends the paging: while it is set,
        // `step` asks for nothing, and adding a row or clearing the list resets it.
        return;
    }
    if (!_items.empty()) {
        _markedItem = _items.front();
    }
    // Each row goes in at the very front, so A, B, C must be added as C, B, A to end up in order.
    for (const NodePtr& row : rows | std::views::reverse) {
        addItemToTop(row);
    }
    // The last new row comes to the window's top, with the former first row right below it. Three
    // new rows of 40 give y 80, so the layer goes to -80.
    scrollTo(-rows.back()->y());
    // Rows dropped from the end shift no others, so neither a restack nor a move of the layer is
    // needed.
    while (overfull()) {
        drop(_items.back());
    }
    showRowsNearView();
}

void ListContainer::addBottomItems(const std::vector<NodePtr>& rows) {
    removeItem(std::exchange(_loadingRow, nullptr));
    if (rows.empty()) {
        jumpToEnd();
        return;
    }
    for (const NodePtr& row : rows) {
        addItem(row);
    }
    while (overfull()) {
        // The layer makes up for each dropped row, so that those in view stay where they are.
        _itemLayer->setY(_itemLayer->y() + _spans.front().bottom - _spans.front().top);
        drop(_items.front());
    }
    restack();
    showRowsNearView();
}

void ListContainer::clearList() {
    _itemLayer->removeChildren();
    _items.clear();
    _spans.clear();
    _markedItem.reset();
    _loadingRow.reset();
    _reloadInProgress = false;
    jumpToBegin();
}

void ListContainer::setMarkedItem(NodePtr row) {
    _markedItem = std::ranges::find(_items, row) != _items.end() ? std::move(row) : nullptr;
    showRowsNearView();
}

void ListContainer::jumpToBegin() {
    scrollTo(0);
    _velocity = 0;
}

void ListContainer::jumpToEnd() {
    if (excess() > 0) {
        scrollTo(-toInt(excess()));
    }
}

void ListContainer::jumpToMarkedItem() {
    if (!_markedItem) {
        jumpToBegin();
        return;
    }
    // In a window of 400, a marked row at y 1000 puts the layer at -800. If the rows are 1100
    // tall, the excess is 700, so the list stops at its end, -700.
    scrollTo(_height / 2.0 - _markedItem->y());
    if (_itemLayer->y() > 0) {
        jumpToBegin();
    } else if (_itemLayer->y() < -excess()) {
        jumpToEnd();
    }
}

void ListContainer::update(double fraction) {
    scrollTo(-toInt(excess()) * std::clamp(fraction, 0.0, 1.0));
}

void ListContainer::goDown() {
    if (!_reloadInProgress) {
        // `step` multiplies by 0.9 before it moves, so a window of 400 scrolls 180 in the first
        // frame and about 1800 in all, unless an end or a finger stops it.
        _velocity = -_height / 2.0;
    }
}

void ListContainer::goUp() {
    if (!_reloadInProgress) {
        _velocity = _height / 2.0;
    }
}

void ListContainer::loadTop() {
    if (_reloadHandler == nullptr || !_reloadHandler->loadTop(_items)) {
        return;
    }
    if (NodePtr row = _reloadHandler->getLoadingItem()) {
        // A plain `drop` is enough, since `addItemToTop` restacks all rows next.
        drop(std::exchange(_loadingRow, row));
        addItemToTop(row);
        scrollTo(0);
        // This has to follow `addItemToTop`, which clears the flag.
        _reloadInProgress = true;
        _velocity = row->height() / 2;
    }
}

void ListContainer::loadBottom() {
    if (_reloadHandler == nullptr || !_reloadHandler->loadBottom(_items)) {
        return;
    }
    if (NodePtr row = _reloadHandler->getLoadingItem()) {
        removeItem(std::exchange(_loadingRow, row));
        addItem(row);
        scrollTo(-excess());
        // Set after `addItem` for the same reason as in `loadTop`.
        _reloadInProgress = true;
        _velocity = -row->height() / 2;
    }
}

void ListContainer::onAddedToStage() {
    _whileOnStage += _pad->on(TOUCH, [this](const TouchEvent& touch) { onTouch(touch); });
    _whileOnStage += stage()->onFrame([this](double /*seconds*/) { step(); });
}

void ListContainer::onRemovedFromStage() {
    _whileOnStage.cancel();
    // The end of a touch that is under way will not be heard.
    _finger.reset();
}

void ListContainer::onTouch(const TouchEvent& touch) {
    // Points are taken in the pad's units, because the item layer moves with the finger and would
    // distort the distances.
    const Point point = _pad->globalToLocal(touch.position);
    if (touch.phase == TouchEvent::Phase::Began && !_finger) {
        _finger = touch.finger;
        _skippedSamples = 0;
        _lastPosition = toInt(_itemLayer->y());
        _velocity = 0;
        _startPoint = _lastPoint = point;
    }
    if (touch.finger != _finger) {
        return;
    }
    if (touch.phase == TouchEvent::Phase::Moved) {
        scrollTo(_itemLayer->y() + point.y - std::exchange(_lastPoint, point).y);
    } else if (touch.phase == TouchEvent::Phase::Left) {
        // A touch that leaves is given up without a tap, however little it moved.
        _finger.reset();
    } else if (touch.phase == TouchEvent::Phase::Ended) {
        _finger.reset();
        if (std::abs(point.y - _startPoint.y) < MIN_DISTANCE) {
            _itemLayer->dispatch(ListClickEvent::LIST_CLICK, {_pad->localToGlobal(_startPoint)});
        }
    }
}

void ListContainer::step() {
    // A tween may have moved the layer since the last frame.
    showRowsNearView();
    if (_finger) {
        sampleVelocity();
    } else {
        _velocity *= DECAY;
        scrollTo(_itemLayer->y() + _velocity + spring());
    }
    if (_reloadInProgress) {
        return;
    }
    // In a window of 400 with rows 600 tall, pages are asked for above 10 and below -220. The test
    // for y below 0 matters when the rows are shorter than the window: the excess is then
    // negative, and a list at rest could otherwise ask for a page.
    if (const double y = _itemLayer->y(); y > TOP_PULL) {
        loadTop();
    } else if (y < 0 && -y > excess() + BOTTOM_PULL) {
        loadBottom();
    }
}

void ListContainer::sampleVelocity() {
    const double moved = _itemLayer->y() - _lastPosition;
    // The distance counts from the last accepted sample, so slow movement adds up across skipped
    // frames. A finger that stops keeps its speed for three frames; the fourth overwrites it, and
    // letting go then gives no glide.
    if (std::abs(moved) <= RESTING_DISTANCE && _skippedSamples < MAX_SKIPPED_SAMPLES) {
        ++_skippedSamples;
        return;
    }
    _velocity = moved;
    _lastPosition = toInt(_itemLayer->y());
    _skippedSamples = 0;
}

double ListContainer::spring() const {
    const double y = _itemLayer->y();
    const double beyond = excess();
    // Rows shorter than the window are pulled to 0 from both sides. Otherwise only an overshoot
    // counts: with an excess of 200, y 40 gives -10 and y -240 gives 10.
    if (y > 0 || beyond < 0) {
        return -y * BOUNCING_SPRINGNESS;
    }
    return beyond > 0 && y < -beyond ? (-beyond - y) * BOUNCING_SPRINGNESS : 0;
}

void ListContainer::scrollTo(double y) {
    _itemLayer->setY(y);
    showRowsNearView();
}

void ListContainer::showRowsNearView() {
    const double near = _height * NEAR_VIEW;
    // In layer units, a window of 400 with the layer at -1000 covers 1000 to 1400, and the margin
    // widens that to 800 to 1600.
    const double top = -_itemLayer->y() - near;
    const double bottom = -_itemLayer->y() + _height + near;
    // The spans are stacked, so both ends of the rows near the view are found by halving.
    const auto first = std::ranges::partition_point(_spans, [&](const Span& span) { return span.bottom <= top; });
    const auto last =
        std::ranges::partition_point(first, _spans.end(), [&](const Span& span) { return span.top < bottom; });
    const auto items = _items.begin() + (first - _spans.begin());
    _nearView.assign(items, items + (last - first));
    if (_markedItem && std::ranges::find(_nearView, _markedItem) == _nearView.end()) {
        // A marked row outside the range goes to the end it lies beyond, which keeps the children
        // in list order.
        _nearView.insert(_markedItem->y() < top ? _nearView.begin() : _nearView.end(), _markedItem);
    }
    // Most scrolling changes no row, and this leaves the stage untouched then.
    if (std::ranges::equal(_nearView, _itemLayer->children())) {
        return;
    }
    // The loop runs over a copy, as `removeChild` changes the children.
    for (const NodePtr& row : std::vector(_itemLayer->children())) {
        if (std::ranges::find(_nearView, row) == _nearView.end()) {
            _itemLayer->removeChild(*row);
        }
    }
    for (std::size_t place = 0; place < _nearView.size(); ++place) {
        _itemLayer->addChildAt(_nearView[place], static_cast<int>(place));
    }
}

void ListContainer::restack() {
    double y = 0;
    for (std::size_t index = 0; index < _items.size(); ++index) {
        Span& span = _spans[index];
        // The right side is worked out from the old span before it is overwritten, so the height
        // survives the move.
        span = {y, y + span.bottom - span.top};
        _items[index]->setY(y);
        y = span.bottom;
    }
}

// Leaves a gap in the stack, which callers close with `restack` unless the row was the last.
void ListContainer::drop(const NodePtr& row) {
    const auto item = std::ranges::find(_items, row);
    if (item == _items.end()) {
        return;
    }
    // The argument may be the very entry that is erased.
    const NodePtr dropped = *item;
    // The index comes from `item`, so the span must go before `_items.erase` makes that iterator
    // invalid.
    _spans.erase(_spans.begin() + (item - _items.begin()));
    _items.erase(item);
    _itemLayer->removeChild(*dropped);
    if (_markedItem == dropped) {
        _markedItem.reset();
    }
}

} // namespace brisvale
