/*
 * Checks the popups that lie over the menus: leaving, linking an account, the promotion and the
 * web pages. Popups are opened by their static show or by a button, and are then looked for by the
 * names of their nodes. Several tests go on to another screen or let a late answer come in, to see
 * that nothing is left behind and no callback or form acts out of turn.
 */
#include "screens/MenuGame.h"
#include "screens/popups/LeavePopup.h"
#include "screens/popups/WebPromoPopup.h"

namespace brisvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using PopupsTest = MenuTest;

TEST_F(PopupsTest, TheLeavePopupBlocksTheScreenAndRunsOnlyItsLatestCallback) {
    enter();
    go(GameContainer::GAME_HELPSCREEN);
    Lines called;
    LeavePopup::show([&] { called.emplace_back("first"); });
    // The button is still found by name, but the tap lands on the blocker above it, so the screen
    // must not change.
    press("BtnMainScreen_HelpScreen");
    EXPECT_EQ(host->state(), GameContainer::GAME_HELPSCREEN);
    press("btnNo");
    EXPECT_FALSE(visible("blocker"));

    LeavePopup::show([&] { called.emplace_back("second"); });
    // Shown again while still open, the popup takes the new callback in place of the old one. A
    // single confirmation therefore runs "third" alone and clears the blocker.
    LeavePopup::show([&] { called.emplace_back("third"); });
    press("btnConfirm");
    EXPECT_THAT(called, ElementsAre("third"));
    EXPECT_FALSE(visible("blocker"));

    // An empty callback is allowed. The popup is not answered here, so the change of screen has to
    // remove it.
    LeavePopup::show({});
    go(GameContainer::GAME_MAINSCREEN);
    EXPECT_FALSE(visible("blocker"));
}

TEST(PopupPlacementTest, PopupsStandInTheMiddleOfAnyScreen) {
    for (const auto& [width, height, scale] : {std::tuple{1920, 1080, 0.84375}, std::tuple{2400, 1080, 1.0}}) {
        // Each size needs a game of its own, which is why this test does not use the fixture.
        MenuGame game({.device = {.screenWidth = width, .screenHeight = height}});
        game.enter();
        LeavePopup::show({});
        const Node& popup = *game.menus.single<LeavePopup>();
        EXPECT_EQ(popup.scaleX(), scale);
        // The popup's inner point (1136, 768) must land on the screen's middle, at (960, 540) and
        // (1200, 540). The extra parentheses keep the macro from splitting the point at its comma.
        EXPECT_EQ(popup.localToGlobal({1136, 768}), (Point{width / 2.0, height / 2.0}));
    }
}

TEST_F(PopupsTest, TheLinkAndPromoButtonsLeadOn) {
    enter();
    press("linkAccount");
    EXPECT_THAT(texts(), Contains(kit.texts.getText("TEXT_LINK_ACCOUNT_QUORVIK_FB_DESC")));
    press("btnFB");
    // Cancelling ends the attempt, so the link button can be used again further down.
    press("socialCancel");

    WebPromoPopup::show(true);
    EXPECT_TRUE(visible("txtAch"));
    EXPECT_FALSE(visible("txtNormal"));
    press("btnIOs");
    EXPECT_THAT(device.openedUrls, ElementsAre(settings.text("pages.iosStore")));

    press("linkAccount");
    press("btnQuorvik");
    EXPECT_TRUE(visible("LoginPopUp"));
}

TEST_F(PopupsTest, WhileALinkIsUnderWayNoFormOnAnyScreenTakesAnother) {
    enter();
    press("linkAccount");
    press("btnQuorvik");
    press("LoginInput");
    display.typeText("ada");
    press("PWInput");
    display.typeText("analytical");
    constexpr double PARTNER_DELAY_MS = 60'000;
    // Set only now, so that the login was quick and just the link is kept waiting.
    service.delayMs = PARTNER_DELAY_MS;
    press("btnLogin");
    press("btnClose");
    // Each screen builds its own forms.
    go(GameContainer::GAME_RANKING);
    go(GameContainer::GAME_MAINSCREEN);
    press("linkAccount");
    // Brings up the login form beside the link popup, so that the buttons of both can be checked
    // together.
    display.classic().dispatch(WebServiceManager::REQUEST_LOGINWINDOW);
    const auto takingPresses = [&] {
        Lines buttons;
        for (const char* button : {"btnFB", "btnQuorvik", "btnLogin"}) {
            if (const Node* shown = visible(button); shown != nullptr && shown->isControl()) {
                buttons.emplace_back(button);
            }
        }
        return buttons;
    };
    // Without this check, the empty list below could also mean that the buttons were not there at
    // all.
    for (const char* button : {"btnFB", "btnQuorvik", "btnLogin"}) {
        EXPECT_NE(visible(button), nullptr) << button;
    }
    EXPECT_THAT(takingPresses(), ElementsAre());

    // The partner refuses, and the link ends there.
    pass(3 * PARTNER_DELAY_MS);
    EXPECT_THAT(takingPresses(), ElementsAre("btnFB", "btnQuorvik", "btnLogin"));
}

class WebViewTest : public MenuTest {
protected:
    void SetUp() override {
        // The pages are stored under the addresses from the settings, where the web view will ask
        // for them.
        service.pages[settings.text("pages.privacy")] = "<p>Secrets</p>";
        service.pages[settings.text("pages.terms")] = "<p>Rules</p>";
        enter();
        press("settings");
        // Lets the settings slide in, since their buttons lie beyond the edge until then and could
        // not be tapped.
        pass(300);
    }
};

TEST_F(WebViewTest, OnlyThePrivacyPageCarriesTheTrackingRow) {
    press("terms");
    EXPECT_THAT(texts(), Contains("Rules"));
    EXPECT_FALSE(visible("trackingOff"));
    press("closePage");

    press("privacy");
    // The text of the page closed before must be gone. The switch is then read back from the
    // tracking service, and reopening the page shows that it can be turned on again.
    EXPECT_THAT(texts(), testing::AllOf(Contains("Secrets"), Not(Contains("Rules"))));
    press("trackingOff");
    EXPECT_FALSE(services.tracking.trackingEnabled());
    press("closePage");
    press("privacy");
    press("trackingOn");
    EXPECT_TRUE(services.tracking.trackingEnabled());
}

TEST_F(WebViewTest, TheTrackingRowKeepsItsGermanWording) {
    // The language is changed before the page opens, so the row is made with the German texts.
    kit.texts.setLanguage("de");
    press("privacy");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Anonymes Tracken von Nutzungsdaten:", "Ein", "Aus"}));
}

TEST_F(WebViewTest, NothingIsLeftOfAPageHoweverItGoes) {
    const int classicNodes = display.classic().numChildren();
    service.delayMs = 1000;
    press("terms");
    // The page is closed while its answer is still on the way. The 2000 ms let that answer come
    // in, and it must not add a node to a view that is gone.
    press("closePage");
    pass(2000);
    EXPECT_EQ(display.classic().numChildren(), classicNodes);

    service.delayMs = 0;
    press("terms");
    // Here the page is fully loaded and is left by a change of screen instead of its own button.
    // The view must close itself and leave the same number of nodes as before.
    go(GameContainer::GAME_DISCONNECT);
    EXPECT_FALSE(menus.webView.open());
    EXPECT_EQ(display.classic().numChildren(), classicNodes);
}

} // namespace
} // namespace brisvale::test
