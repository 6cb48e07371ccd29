/*
 * Exercises the node tree through a test display: geometry, stage events, touches and clicks,
 * clips and tweens. Listeners write short words into a shared list, and the tests compare that
 * list with the expected order of events. Input is simulated with taps, swipes and pointer calls,
 * and time passes only by frames(), where 60 frames make one second. Several tests change the tree
 * from within a listener, so they also pin down what stays alive while an event is being
 * delivered.
 */
#include "platform/display/NodeTween.h"
#include "platform/display/Quad.h"
#include "platform/display/Samples.h"
#include "platform/display/TextureClip.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using testing::ElementsAre;

class Nodes : public testing::Test, public TestDisplay {
protected:
    // The name is copied into the listeners, which outlive this call because handles keeps them.
    void watch(Node& node, const std::string& name) {
        handles += node.on(Node::ADDED_TO_STAGE, [this, name] { heard.push_back("+" + name); });
        handles += node.on(Node::REMOVED_FROM_STAGE, [this, name] { heard.push_back("-" + name); });
    }

    void watchInput(Node& node, const std::string& name) {
        handles += node.on(Node::TOUCH, [this, name](const TouchEvent& touch) {
            // The order must match the values of the touch phase, which serves as the index. A
            // phase beyond the list makes at() throw instead of reading past the end.
            constexpr std::array PHASES{" began", " moved", " ended", " hover", " left"};
            heard.push_back(name + PHASES.at(static_cast<std::size_t>(touch.phase)));
        });
    }

    Stage& scene = display.scene();
    Stage& classic = display.classic();
    // Members are destroyed before the base class, so the handles are gone by the time the display
    // is taken down.
    Handles handles;
    std::vector<std::string> heard;
};

TEST_F(Nodes, BoundsFollowPivotScaleChildrenAndClip) {
    const auto group = scene.add<Node>();
    const auto quad = group->add<Quad>(10, 20);
    quad->centerPivot();
    quad->setScaleX(-2);
    group->add<Quad>(5, 5)->setPosition(30, 0);
    group->setPosition(100, 100);
    // The pivot is (5, 10). Scaled by -2, the 10 wide quad covers -10 to 10 on both axes of the
    // group, which stands at 100.
    EXPECT_EQ(quad->globalBounds(), (Rect{90, 90, 20, 20}));
    // The second quad reaches from 30 to 35, so the width runs from -10 to 35, which is 45.
    EXPECT_EQ(group->bounds(), (Rect{90, 90, 45, 20}));
    // The mirroring turns the left edge on screen into the right edge of the quad: -10 / -2 + 5 =
    // 10.
    EXPECT_EQ(quad->globalToLocal({90, 90}), (Point{10, 0}));
    group->setClipRect(Rect{0, 0, 20, 50});
    // The clip leaves 0 to 20 across and 0 to 10 down, because the content ends at 10. A width of
    // 40 therefore means a scale of 2, measured on the clipped width and not on the full 45.
    group->setWidth(40);
    EXPECT_EQ(group->bounds(), (Rect{100, 100, 40, 10}));
    // This point lies within the quad but left of the clip, so nothing is hit. The next one is 7.5
    // in the group's own units, inside both.
    EXPECT_EQ(display.nodeAt({95, 105}), nullptr);
    EXPECT_EQ(display.nodeAt({115, 105}), quad.get());
}

TEST_F(Nodes, EachNodeHearsOfTheStageOnceWhileListenersChangeTheTree) {
    const auto parent = std::make_shared<Node>();
    const auto child = parent->add<Node>();
    const auto late = std::make_shared<Node>();
    watch(*parent, "parent");
    watch(*child, "child");
    watch(*late, "late");
    // Adds a node while its parent is still announcing its own arrival. The late node must hear of
    // the stage once, neither twice nor not at all.
    handles += parent->on(Node::ADDED_TO_STAGE, [&] { parent->addChild(late); });
    handles += child->on(Node::REMOVED_FROM_STAGE, [&] { parent->removeFromParent(); });
    scene.addChild(parent);
    // The child is already there, so this only moves it behind "late". It hears nothing new, but
    // the order of the later removals depends on it.
    parent->addChild(child);
    scene.removeChildren();
    EXPECT_THAT(heard, ElementsAre("+parent", "+late", "+child", "-parent", "-late", "-child"));
    EXPECT_EQ(child->stage(), nullptr);
    // The child still belongs to the parent, so this would close a circle in the tree.
    EXPECT_THROW(child->addChild(parent), Error);
}

/// Owns its listeners as the game's nodes do, and goes on using itself after it has done its removing.
class Remover final : public Node {
public:
    enum class Victim { Listener, Self, Parent };

    // The quad gives the node an area that the tap at (50, 50) can hit. It is also the one child
    // that remove() counts.
    Remover(Victim victim, int& calls) : _victim(victim), _calls(calls) { add<Quad>(100, 100); }

    void remove() {
        if (_victim == Victim::Listener) {
            listener.cancel();
        } else {
            (_victim == Victim::Self ? this : parent())->removeFromParent();
        }
        // Reads the node after the removal, which works only if the node is kept alive until its
        // listener has returned. With one child, each call adds exactly 1.
        _calls += numChildren();
    }

    // Owned by the node itself, so the listeners can capture the node by reference: they do not
    // outlast it.
    Handle listener;

private:
    Victim _victim;
    // Refers to a local of the test's loop, so the node has to be gone before that round ends.
    int& _calls;
};

TEST_F(Nodes, AListenerMayRemoveItselfItsNodeOrItsParent) {
    // One entry for each way in which a node can be called back: two kinds of input, the stage
    // event, the frame, the timer and the tween.
    const std::vector<std::function<Handle(Remover&)>> ways{
        [](Remover& node) { return node.on(Node::TOUCH, [&node](TouchEvent&) { node.remove(); }); },
        [](Remover& node) { return node.on(Node::POINTER, [&node](PointerEvent&) { node.remove(); }); },
        [](Remover& node) { return node.on(Node::ADDED_TO_STAGE, [&node] { node.remove(); }); },
        [this](Remover& node) { return scene.onFrame([&node](double) { node.remove(); }); },
        [this](Remover& node) { return scheduler.every(20, [&node] { node.remove(); }); },
        [](Remover& node) { return tween(node, {.seconds = 1, .x = 5, .onUpdate = [&node] { node.remove(); }}); }};
    for (const auto& listen : ways) {
        for (const auto victim : {Remover::Victim::Listener, Remover::Victim::Self, Remover::Victim::Parent}) {
            int calls = 0;
            auto parent = std::make_shared<Node>();
            // Only a weak pointer is kept, and the parent is moved into the scene below. The tree
            // is then the sole lasting owner, and expired() shows whether the removal really freed
            // the node.
            const std::weak_ptr<Remover> node = parent->add<Remover>(victim, calls);
            node.lock()->listener = listen(*node.lock());
            scene.addChild(std::move(parent));
            tap({50, 50});
            frames(5);
            // A listener that was not called off would be counted again, since a tap brings two
            // touch phases and five frames follow.
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(node.expired(), victim != Remover::Victim::Listener);
            // Clears away the node that survives when only its listener was cancelled.
            scene.removeChildren();
        }
    }
}

TEST_F(Nodes, AFingerStaysWithItsNodeAndTheClassicTreeIsHitFirst) {
    const auto below = scene.add<Quad>(200, 200);
    const auto above = classic.add<Quad>(100, 100, 0x000000, 0);
    watchInput(*below, "below");
    watchInput(*above, "above");
    watchInput(scene, "scene");
    tap({50, 50});
    display.pointerDown({150, 150});
    // The finger is now over "above", yet the move still goes to "below", where the touch began,
    // and on to the scene.
    display.pointerMove({50, 50});
    below->removeFromParent();
    // "below" has left the tree, so only the scene hears that the touch is over. The pointerUp
    // that follows finds no touch to end.
    display.cancelTouches();
    display.pointerUp({50, 50});
    scene.stop();
    tap({150, 150});
    EXPECT_THAT(heard, ElementsAre("above began", "above ended", "below began", "scene began", "below moved",
                                   "scene moved", "scene left"));
}

TEST_F(Nodes, ATouchIsCalledOffWhenItsNodeHasGoneOutOfReach) {
    const auto button = scene.add<Quad>(100, 100);
    watchInput(*button, "button");
    // Presses at x 50, applies the change, releases at x 350, which is off the button in each
    // case, and returns the last thing heard.
    const auto holdThrough = [&](const std::function<void()>& change) {
        button->setX(0);
        display.pointerDown({50, 50});
        change();
        display.pointerUp({350, 50});
        return heard.back();
    };
    // What counts is whether the button can still be reached, not whether the finger is on it: at
    // 100 it can, at -200 it is off the screen.
    EXPECT_EQ(holdThrough([&] { button->setX(100); }), "button ended");
    EXPECT_EQ(holdThrough([&] { button->setX(-200); }), "button left");
    // Must come last, because the covering quad stays and would catch every later press.
    EXPECT_EQ(holdThrough([&] { classic.add<Quad>(200, 200); }), "button left");
}

TEST_F(Nodes, AClickNeedsPressAndReleaseOnOneNode) {
    const auto button = classic.add<Node>();
    // The two halves answer as one node, so a swipe from one half to the other is still a click on
    // the button.
    button->setTouchGroup(true);
    button->add<Quad>(50, 100);
    button->add<Quad>(50, 100)->setX(50);
    scene.add<Quad>(500, 500);
    handles += classic.on(Node::POINTER, [&](const PointerEvent& event) {
        if (event.type == PointerEvent::Type::Click || event.type == PointerEvent::Type::Release) {
            heard.push_back(fmt::format("{} {}", event.type == PointerEvent::Type::Click ? "click" : "release",
                                        event.target == button.get() ? "button" : "stage"));
        }
    });
    swipe({10, 10}, {90, 10});
    swipe({10, 10}, {300, 10});
    swipe({300, 10}, {10, 10});
    // The release is reported before the click. The second and third swipe begin or end off the
    // button, so they bring a release alone.
    EXPECT_THAT(heard, ElementsAre("release button", "click button", "release stage", "release button"));
}

TEST_F(Nodes, AClipEndsAfterItsLastFrameHasHadItsTime) {
    const auto clip = scene.add<TextureClip>(TextureVector(3, plainTexture(1, 1, 0)), 30);
    int ends = 0;
    handles += clip->on(TextureClip::COMPLETE, [&] { ++ends; });
    clip->play();
    frames(5);
    // At 30 a second each picture lasts two display frames. After five, the last picture has had
    // only half of its time, and the sixth ends the run.
    EXPECT_EQ(std::pair(clip->currentFrame(), ends), std::pair(2, 0));
    frames(1);
    EXPECT_EQ(std::pair(clip->currentFrame(), ends), std::pair(0, 1));
    clip->setLoop(false);
    frames(60);
    // Sixty frames would be enough for ten runs, but without the loop the clip ends once more and
    // stays on its last picture.
    EXPECT_EQ(std::pair(clip->currentFrame(), ends), std::pair(2, 2));
    EXPECT_TRUE(clip->complete());
}

TEST_F(Nodes, ATweenStartsAfterItsDelayStandsWithTheStageAndEndsWithItsNode) {
    auto node = std::make_shared<Node>();
    handles += tween(*node, {.seconds = 1, .delay = 1, .x = 200, .onComplete = [] { FAIL(); }});
    // Set after the tween was made but before its delay is over, and the tween starts from here:
    // it reads its start value when it begins to move.
    node->setX(100);
    frames(90);
    scene.stop();
    frames(90);
    scene.start();
    frames(15);
    // 90 frames are 60 of delay and 30 of movement, the 90 while stopped do not count, and 15 more
    // make 45 of 60. That is 100 + 0.75 * 100 = 175.
    EXPECT_NEAR(node->x(), 175, 0.01);
    // The tween ends along with its node, so the remaining frames must not reach onComplete, which
    // would fail the test.
    node.reset();
    frames(60);
}

} // namespace
} // namespace brisvale::test
