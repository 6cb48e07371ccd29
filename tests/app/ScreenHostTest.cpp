/*
 * Tests the container that holds the current screen and whatever lies above it: popups, the
 * progress spinner and error notices. The tests change state through the host or send service
 * events, then read the outcome from the driver's state or the host's child count, where 1 means
 * the bare screen. A second fixture places buttons on the current screen by symbol name, so that
 * the driver can press them by that name.
 */
#include "app/GameTest.h"
#include "multiplayer/model/Player.h"
#include "platform/display/Gestures.h"
#include "platform/display/Layouts.h"
#include "screens/PopUp.h"
#include "screens/Progress_Spinner.h"
#include "screens/buttons/BtnSound.h"
#include "screens/login/LinkAccountErrorPopup.h"

namespace brisvale::test {
namespace {

using ScreenHost = GameTest;

TEST_F(ScreenHost, OnlyAChangeOfStateClosesPopups) {
    // On the main screen the back key opens the popup that holds btnConfirm.
    driver.pressBack();
    // The main screen is already the current state, so this call must leave the popup open.
    host().gotoMainMenu();
    EXPECT_TRUE(offers("btnConfirm"));
    host().gotoScreen(GameContainer::GAME_HELPSCREEN);
    EXPECT_FALSE(offers("btnConfirm"));
    EXPECT_EQ(host().numChildren(), 1);
}

TEST_F(ScreenHost, ReloadsTheTablesForTheMainScreenAndARunButNotForTheTutorialOrAnUnknownState) {
    int reloads = 0;
    const Handle counting = display.classic().on(WebServiceManager::RELOAD_TRY, [&] { ++reloads; });
    // Screen and reload are checked apart: 42 matches no state and ends on the main screen without
    // a reload, while the last visit reaches the same screen with one.
    const std::vector<std::tuple<int, std::string, int>> visits{{GameContainer::GAME_TUTORIAL, "game", 0},
                                                                {42, "main", 0},
                                                                {GameContainer::GAME_RUNNING, "game", 1},
                                                                {GameContainer::GAME_CREDITSSCREEN, "credits", 0},
                                                                {GameContainer::GAME_MAINSCREEN, "main", 1}};
    for (const auto& [state, screen, expectedReloads] : visits) {
        host().gotoScreen(state);
        EXPECT_EQ(driver.state().screen, screen);
        // exchange reads the count and clears it, so each visit is judged by itself.
        EXPECT_EQ(std::exchange(reloads, 0), expectedReloads) << state;
    }
}

TEST_F(ScreenHost, FollowsAMatchOfTheMultiplayerFramework) {
    const auto opponent = std::make_shared<multiplayer::Player>("2", "Grace", false, false, false);
    host().gameStarted(opponent);
    EXPECT_EQ(driver.state().screen, "game");
    EXPECT_EQ(DataManager::inst().opp, opponent);
    host().gameEnded(0);
    EXPECT_EQ(driver.state().screen, "result");

    host().gameStarted(opponent);
    host().opponentLeft();
    // The same call led to the result screen above; after opponentLeft it must leave the run
    // alone.
    host().gameEnded(0);
    EXPECT_EQ(driver.state().screen, "game") << "left alone, the player finishes the run";
    host().disconnect("timeout");
    EXPECT_EQ(driver.state().screen, "disconnect");
    host().serverChanged();
    EXPECT_EQ(driver.state().screen, "main");
}

TEST_F(ScreenHost, ASecondLoginNoticeChangesNothing) {
    host().gotoScreen(GameContainer::GAME_HELPSCREEN);
    // The fixture has already logged in. Had this notice been handled like the first, the game
    // would have left the help screen.
    WebServiceManager::eventHub().dispatch(WebServiceManager::LOGIN_STATUS_CHANGED);
    EXPECT_EQ(driver.state().screen, "help");
}

TEST_F(ScreenHost, TheSpinnerGoesTenSecondsAfterItsLatestShowing) {
    // Clears a spinner the login may have left, so the time is counted from the showing below.
    DialogManager::inst().dismissProgress();
    DialogManager::inst().showProgress();
    EXPECT_TRUE(offers("quickStart")) << "the screen beneath stays as it is";
    driver.frames(5 * SECOND);
    host().gotoScreen(GameContainer::GAME_HELPSCREEN);
    DialogManager::inst().showProgress();
    DialogManager::inst().showProgress();

    // This is frame 898 after the first showing, well past 600, so the spinner can still be here
    // only if the later showing restarted its time.
    driver.frames(10 * SECOND - 2);
    // The screen and one spinner: showing it twice must not stack a second.
    ASSERT_EQ(host().numChildren(), 2);
    // The last child is the topmost, here the spinner. Its part has to sit at the centre of the
    // 1280 by 720 display.
    const Point middle = middleOnScreen(*host().children().back()->children().at(1));
    EXPECT_NEAR(middle.x, 640, 1);
    EXPECT_NEAR(middle.y, 360, 1);
    // Makes 602 frames since the latest showing, just past the ten seconds.
    driver.frames(4);
    EXPECT_EQ(host().numChildren(), 1);
}

TEST_F(ScreenHost, ARefusedLinkIsExplainedOnlyForAnAccountInUse) {
    const std::string explanation = LocalizedTextGame::inst().getText("TEXT_ACCOUNT_ALREADY_USED");
    // 1 stands in for a code without an explanation; both codes open the error, but only the
    // second adds the text.
    for (const int code : {1, LinkAccountErrorPopup::ACCOUNT_ALREADY_USED}) {
        WebServiceManager::inst().linkRefused.emit(code);
        EXPECT_TRUE(driver.state().shows("Error"));
        EXPECT_EQ(driver.state().shows(explanation), code != 1);
        // Closed in each pass, so that the next one cannot find the error of the last.
        driver.press("closeError");
        EXPECT_FALSE(driver.state().shows("Error"));
    }
}

TEST_F(ScreenHost, ThePausePopupCanPopInAndOut) {
    const NodePtr holder = host().add<Node>();
    const auto popup = holder->add<PopUp>();
    // Starts at 0, so the final check fails both when SHOW_DONE never comes and when it comes
    // before the popup has grown to full size.
    double scaleWhenDone = 0;
    const Handle done = popup->on(PopUp::SHOW_DONE, [&] { scaleWhenDone = popup->scaleX(); });
    popup->hide();
    driver.frames(SECOND / 4);
    // Hiding is checked on the parent, so whatever else sits in the holder goes with the popup.
    EXPECT_FALSE(holder->visible());
    popup->show();
    driver.frames(SECOND / 2);
    EXPECT_TRUE(holder->visible());
    EXPECT_DOUBLE_EQ(scaleWhenDone, 1);
}

/// The buttons that no screen places at present.
class SpareButtons : public GameTest {
protected:
    std::shared_ptr<LayoutClip> place(const std::string& symbol) {
        auto button = display.layouts().create(symbol);
        // driver.press looks buttons up by name, so the symbol doubles as the name.
        button->setName(symbol);
        button->setPosition(300, 200);
        host().currentScreen()->addChild(button);
        return button;
    }
};

TEST_F(SpareButtons, EachAsksForWhatItStandsFor) {
    const std::vector<std::pair<std::string, EventType<>>> cases{{"BtnChangeTeam", {"Request_OpenClubSelection"}},
                                                                 {"BtnReconnect", WebServiceManager::RELOAD_TRY},
                                                                 {"BtnLogin", WebServiceManager::REQUEST_LOGINWINDOW}};
    for (const auto& [symbol, notice] : cases) {
        // Collects both notices in order: the request must reach the stage before the button
        // reports its click, and each just once.
        std::string heard;
        const auto button = place(symbol);
        const Handle onStage = display.classic().on(notice, [&] { heard += "notice "; });
        const Handle onButton = button->on(BtnBase::CLICKED, [&] { heard += "clicked"; });
        driver.press(symbol);
        EXPECT_EQ(heard, "notice clicked") << symbol;
    }
    // Kept out of the table because it is judged by its effect, the return to the launch screen.
    place("BtnLogout");
    driver.press("BtnLogout");
    EXPECT_EQ(driver.state().screen, "launch");
}

TEST_F(SpareButtons, TheSoundButtonSitsInTheCornerAndSwitchesEverything) {
    const auto button = place("BtnSound");
    // place() put it at 300, 200, so the button must have moved itself to the top right corner.
    EXPECT_NEAR(button->globalBounds().right(), 1280, 1);
    EXPECT_NEAR(button->globalBounds().y, 0, 1);
    // Sound is on at first, so the first press turns it off and the second restores it. Label,
    // manager, music and stored setting have to agree after each.
    for (const bool on : {false, true}) {
        driver.press("BtnSound");
        EXPECT_EQ(button->currentLabel(), on ? "normal" : "normalOff");
        EXPECT_EQ(SoundManager::inst().soundOn(), on);
        EXPECT_EQ(audio.playing("MainMusic"), on);
        EXPECT_EQ(driver.headless.storage.store("Sound").get("sound"), Value(on));
    }
}

} // namespace
} // namespace brisvale::test
