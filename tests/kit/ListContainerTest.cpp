/*
 * Drives one ListContainer, 300 wide and 400 high, with simulated pointers and frames and reads
 * the scroll position back. The fixture is also the reload handler, so a test that passes itself
 * to setReloadHandler can count the page requests. Scroll positions are zero at the top and
 * negative further down. A list of n rows ends at 400 - 50 * n. Movement needs frames to run,
 * whereas a jump shows at once.
 */
#include "kit/list/ListContainer.h"

#include "kit/KitTest.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace brisvale::test {
namespace {

constexpr int ROW = 50;
constexpr int WINDOW = 400;

class List : public KitTest, public IListReloadHandler {
protected:
    // The generator runs once for each slot, so the rows are distinct nodes and can be told apart
    // by pointer.
    static std::vector<NodePtr> rows(int count) {
        std::vector<NodePtr> made(count);
        std::ranges::generate(made, [] { return std::make_shared<Quad>(300, ROW); });
        return made;
    }

    void setListInstance(std::shared_ptr<ListContainer> /*list*/) override {}
    // The comparison holds on each call, so the handler counts and returns true in one expression.
    bool loadTop(const std::vector<NodePtr>& /*items*/) override { return ++_topRequests > 0; }
    bool loadBottom(const std::vector<NodePtr>& /*items*/) override { return ++_bottomRequests > 0; }
    // The loading row is an item of the list while a page is awaited, so it shows up in
    // items().size().
    NodePtr getLoadingItem() override { return rows(1).front(); }

    /// Drags, and rests before lifting so that the list keeps no speed.
    void pull(double distance) {
        display.pointerDown({100, 200});
        display.pointerMove({100, 200 + distance});
        frames(6);
        display.pointerUp({100, 200 + distance});
    }

    std::shared_ptr<ListContainer> _list = display.scene().add<ListContainer>(300, WINDOW);
    int _topRequests = 0;
    int _bottomRequests = 0;
};

/// A row that counts how often it is measured and drawn.
class CountedRow final : public Node {
public:
    // The counter belongs to the caller and must outlive the row. Being a reference, it can be
    // raised from the const methods below.
    explicit CountedRow(int& work) : _work(work) {}

protected:
    void paint(Painter& /*painter*/) const override { ++_work; }
    Rect contentBounds() const override {
        ++_work;
        return {0, 0, 300, ROW};
    }

private:
    int& _work;
};

TEST_F(List, AFrameCostsTheSameHoweverManyRowsItHolds) {
    const auto workOfAGlide = [this](int rows) {
        int work = 0;
        const auto list = display.scene().add<ListContainer>(300, WINDOW);
        for (int row = 0; row < rows; ++row) {
            list->addItem(std::make_shared<CountedRow>(work));
        }
        // Building the list may measure rows in proportion to their number, so only the work of
        // the glide is kept.
        work = 0;
        list->goDown();
        for (int frame = 0; frame < 60; ++frame) {
            frames(1);
            display.render();
            // Every row in the window is drawn.
            for (int row = static_cast<int>(-list->scrollPosition()) / ROW; row * ROW < WINDOW - list->scrollPosition();
                 ++row) {
                EXPECT_TRUE(list->items().at(row)->stage()) << row;
            }
        }
        // The rows refer to the local counter, so the scene must let go of them before the lambda
        // returns. It also keeps this list out of the next run's count.
        list->removeFromParent();
        return work;
    };
    EXPECT_EQ(workOfAGlide(20'000), workOfAGlide(200));
}

TEST_F(List, LessThanTenUnitsVerticallyIsATapAtItsStart) {
    _list->addBottomItems(rows(3));
    std::vector<Point> taps;
    const Handle listening = _list->items().front()->parent()->on(
        ListClickEvent::LIST_CLICK, [&](const ListClickEvent& event) { taps.push_back(event.point); });

    // Nine units down is still a tap despite 230 sideways. The second swipe covers exactly ten and
    // is a drag.
    swipe({20, 60}, {250, 69});
    swipe({30, 60}, {30, 70});

    EXPECT_EQ(taps, (std::vector<Point>{{20, 60}}));
}

TEST_F(List, FollowsTheFirstFingerUntilItLiftsOrTheListLeavesTheStage) {
    _list->addBottomItems(rows(50));
    const Handle listening = _list->items().front()->parent()->on(
        ListClickEvent::LIST_CLICK, [](const ListClickEvent&) { FAIL() << "a stray finger is no tap"; });

    display.pointerDown({100, 300}, 1);
    display.pointerDown({200, 100}, 2);
    display.pointerUp({200, 100}, 2);
    display.pointerMove({100, 200}, 1);
    EXPECT_EQ(_list->scrollPosition(), -100);

    // The list leaves while finger 1 is down and misses its lift. The next pull must still count
    // as a first finger and go on from -100.
    _list->removeFromParent();
    display.pointerUp({100, 200}, 1);
    display.scene().addChild(_list);
    pull(-40);
    EXPECT_EQ(_list->scrollPosition(), -140);
}

TEST_F(List, GlidesNineTimesItsSpeedAndSpringsBackAtBothEnds) {
    _list->addBottomItems(rows(50));
    // One goDown carries 1800 units, nine times half the window. A second would pass the end at
    // 400 - 2500 = -2100, so the list springs back there.
    _list->goDown();
    frames(200);
    EXPECT_NEAR(_list->scrollPosition(), -4.5 * WINDOW, 0.01);

    _list->goDown();
    frames(200);
    EXPECT_NEAR(_list->scrollPosition(), WINDOW - 50 * ROW, 0.01);

    _list->jumpToBegin();
    pull(150);
    EXPECT_EQ(_list->scrollPosition(), 150);
    frames(60);
    EXPECT_NEAR(_list->scrollPosition(), 0, 0.01);
}

TEST_F(List, CentresTheMarkedRowAsFarAsItsEndsAllow) {
    _list->addBottomItems(rows(20));
    // Row 10 is centred at 200 - 500 = -300. Row 2 would need +100 and stops at 0, and row 19
    // would need -750 and stops at -600.
    for (const auto& [row, position] : {std::pair{2, 0}, {10, WINDOW / 2 - 10 * ROW}, {19, WINDOW - 20 * ROW}}) {
        _list->setMarkedItem(_list->items().at(row));
        _list->jumpToMarkedItem();
        EXPECT_EQ(_list->scrollPosition(), position);
    }
}

TEST_F(List, APageBelowIsAskedForOnceAndTrimsTheTopWithoutMovingTheView) {
    _list->setReloadHandler(this);
    _list->addBottomItems(rows(90));
    const NodePtr last = _list->items().back();
    _list->jumpToEnd();
    // Pulling past the end asks for a page. The hundred frames after it must not ask again, and
    // the 91st item is the loading row.
    pull(-30);
    frames(100);
    EXPECT_EQ(_bottomRequests, 1);
    EXPECT_EQ(_list->items().size(), 91);

    const Rect before = last->globalBounds();
    // The loading row goes and 90 + 25 = 115 rows are cut to 100. Fifteen leave at the top, so the
    // last old row moves from index 89 to 74.
    _list->addBottomItems(rows(25));
    EXPECT_EQ(_list->items().at(74), last);
    EXPECT_EQ(_list->items().size(), 100);
    EXPECT_NEAR(last->globalBounds().y, before.y, 1e-6);
}

TEST_F(List, APageAboveEndsAtTheWindowsTopAndAnEmptyOneEndsThePaging) {
    _list->setReloadHandler(this);
    _list->addBottomItems(rows(90));
    const NodePtr first = _list->items().front();
    pull(20);
    _list->addTopItems(rows(25));
    EXPECT_EQ(_list->items().size(), 100);
    EXPECT_EQ(_list->markedItem(), first);
    // The last new row fills the window from 0 to 50, with the old first row right below it.
    EXPECT_EQ(first->globalBounds().y, ROW);

    _list->loadTop();
    // An empty page says that nothing is left above, so the pull after it makes no third request.
    _list->addTopItems({});
    pull(50);
    EXPECT_EQ(_topRequests, 2);
    EXPECT_EQ(_list->items().size(), 100);
}

} // namespace
} // namespace brisvale::test
