#pragma once

#include "kit/list/IListReloadHandler.h"
#include "kit/list/ListClickEvent.h"

namespace brisvale {

/// The menus' scrolling list: a clipped column of rows that follows the finger, glides on, springs back at its ends,
/// reports taps as `ListClickEvent`s and asks its owner for more when pulled past either end. Scrolling moves one
/// layer, and a pad over the rows takes all touches. Only the rows in view or near it, and the marked one, are on that
/// layer; the others wait off the stage. So a frame costs the same however many rows the list holds.
class ListContainer final : public Node {
public:
    /// The share of its speed that the list keeps each frame.
    static constexpr double DECAY = 0.9;
    /// The share of an overshoot that is taken back each frame.
    static constexpr double BOUNCING_SPRINGNESS = 0.25;
    /// A touch that moves less than this vertically is a tap.
    static constexpr double MIN_DISTANCE = 10;

    ListContainer(int width, int height);

    void addItem(NodePtr row, bool jumpToTheEnd = false, bool marked = false);
    void addItemToTop(NodePtr row, bool marked = false);
    void removeItem(const NodePtr& row);
    /// The answers to a page request, in ranking order. An empty page ends the paging until a row is added.
    void addTopItems(const std::vector<NodePtr>& rows);
    void addBottomItems(const std::vector<NodePtr>& rows);
    void clearList();
    const std::vector<NodePtr>& items() const { return _items; }
    /// Those of the items that are on the stage now, from the first to the last.
    const std::vector<NodePtr>& shownItems() const { return _itemLayer->children(); }

    void jumpToBegin();
    void jumpToEnd();
    /// Brings the marked row's top to the middle, as far as the list's ends allow.
    void jumpToMarkedItem();
    /// Scrolls to that fraction of the way.
    void update(double fraction);
    void goDown();
    void goUp();
    /// Where the first row's top is: 0 at rest, negative when scrolled down.
    double scrollPosition() const { return _itemLayer->y(); }

    void loadTop();
    void loadBottom();

    const NodePtr& markedItem() const { return _markedItem; }
    /// A row that the list does not hold marks none.
    void setMarkedItem(NodePtr row);
    /// The handler must outlive the list, or be taken off it.
    IListReloadHandler* reloadHandler() const { return _reloadHandler; }
    void setReloadHandler(IListReloadHandler* handler) { _reloadHandler = handler; }
    /// Adding a page drops rows at the other end down to this number.
    int maxItems() const { return _maxItems; }
    void setMaxItems(int count) { _maxItems = count; }
    int containerHeight() const { return _height; }

    /// Kept for the owner; the rows follow the finger one to one whatever it is.
    double scrollMultiplier() const { return _scrollMultiplier; }
    void setScrollMultiplier(double multiplier) { _scrollMultiplier = multiplier; }

    /// Hints that the rows may be cached as one picture. The renderer batches them anyway, so they change nothing.
    bool autoFlatten() const { return _autoFlatten; }
    void setAutoFlatten(bool flatten) { _autoFlatten = flatten; }
    void flattenContent() {}

private:
    /// Where the list has stacked a row, in the item layer's units.
    struct Span {
        double top = 0;
        double bottom = 0;
    };

    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void onTouch(const TouchEvent& touch);
    void step();
    void sampleVelocity();
    double spring() const;
    /// How much taller the rows are than the window.
    double excess() const { return contentHeight() - _height; }
    /// From the first row's top to the last row's foot, as they are stacked.
    double contentHeight() const { return _spans.empty() ? 0 : _spans.back().bottom - _spans.front().top; }
    void scrollTo(double y);
    /// Puts the rows near the view, and the marked one, on the item layer, and takes the others off it.
    void showRowsNearView();
    void restack();
    void drop(const NodePtr& row);
    bool overfull() const { return !_items.empty() && std::ssize(_items) > _maxItems; }

    int _height;
    NodePtr _itemLayer;
    NodePtr _pad;
    std::vector<NodePtr> _items;
    /// One for each item.
    std::vector<Span> _spans;
    /// The rows that `showRowsNearView` puts on the item layer, kept to save making the vector anew.
    std::vector<NodePtr> _nearView;
    NodePtr _markedItem;
    int _maxItems = 100;
    double _scrollMultiplier = 10;
    bool _autoFlatten = false;

    IListReloadHandler* _reloadHandler = nullptr;
    NodePtr _loadingRow;
    bool _reloadInProgress = false;

    /// The first finger on the pad; others are ignored until it has gone.
    std::optional<int> _finger;
    Point _startPoint;
    Point _lastPoint;
    /// Units a frame; positive moves the rows down.
    double _velocity = 0;
    int _lastPosition = 0;
    int _skippedSamples = 0;

    Handles _whileOnStage;
};

} // namespace brisvale
