/*
 * Checks that the state reported by the driver lists only what a player could see. The tests find
 * a node by name in the display trees, set its opacity or its parent's directly, and compare the
 * driver's buttons and texts with the result.
 */
#include "app/GameTest.h"

#include <stdexcept>

namespace brisvale::test {
namespace {

using DrivenState = GameTest;

/// The first node of that name in the tree, or null.
Node* find(Node& node, std::string_view name) {
    if (node.name() == name) {
        return &node;
    }
    // Depth first: a match inside an earlier child wins over a shallower one in a later sibling.
    for (const NodePtr& child : node.children()) {
        if (Node* found = find(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The classic layer is searched before the scene and wins if both hold the name. Throwing the name
// makes a missing node fail the test legibly instead of through a null reference.
Node& findOnScreen(Display& display, std::string_view name) {
    Node* found = find(display.classic(), name);
    found = found != nullptr ? found : find(display.scene(), name);
    if (found == nullptr) {
        throw std::runtime_error(std::string(name) + " is nowhere");
    }
    return *found;
}

TEST_F(DrivenState, ListsNoButtonThatIsFadedOut) {
    Node& button = findOnScreen(display, "quickStart");
    // 0.001 is not zero, so a button has to drop out below some small opacity and not just at
    // exactly 0.
    for (const double alpha : {0.0, 0.001}) {
        button.parent()->setAlpha(alpha);
        EXPECT_FALSE(offers("quickStart")) << alpha;
        EXPECT_THROW(driver.press("quickStart"), drive::CommandError);
    }
    button.parent()->setAlpha(0.5);
    EXPECT_TRUE(offers("quickStart"));
}

TEST_F(DrivenState, ListsTheBoostHintOnlyWhileItCanBeSeen) {
    driver.headless.storage.store(GameScreen::TUTORIAL_STORE).save("tutorial", true);
    host().gotoScreen(GameContainer::GAME_RUNNING);
    waitForButton(driver, "BtnSkip_GameScreen");
    driver.press("BtnSkip_GameScreen");
    // The skip does not have to take effect at once, so the hint is looked up only when the run
    // has begun.
    ASSERT_TRUE(driver.runUntil([](const drive::GameState& state) { return state.phase == "running"; }));
    Node& hint = findOnScreen(display, "boostHint");
    EXPECT_EQ(hint.alpha(), 0);
    EXPECT_FALSE(driver.state().shows("Boost ready!"));
    EXPECT_FALSE(driver.state().shows("Swipe right to fire it"));

    hint.setAlpha(1);
    EXPECT_TRUE(driver.state().shows("Boost ready!"));
    // The hint's own opacity is whole, but the bar that holds it is faded out.
    hint.parent()->setAlpha(0);
    EXPECT_FALSE(driver.state().shows("Boost ready!"));
}

} // namespace
} // namespace brisvale::test
