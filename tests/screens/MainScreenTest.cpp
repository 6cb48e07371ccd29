/*
 * Checks the main screen and what its buttons lead to: the club selection, the settings, the login
 * state, the rating teaser and the help pages. Tests set up the scripted service first, since the
 * login in enter reads it, then press nodes by name and look at texts, requests and the screen's
 * state. Rows of the club selection are made over time, hence the pauses before they are looked
 * for.
 */
#include "screens/MainScreen.h"

#include "screens/MenuGame.h"
#include "screens/tables/ClubSelectionItem.h"
#include "screens/tables/ClubSelectionList.h"

namespace brisvale::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using MainScreenTest = MenuTest;

TEST_F(MainScreenTest, APlayerWithoutAClubIsOfferedOneAndChoosesIt) {
    // Zero stands for no club, and has to be set before the login.
    service.playerClub = 0;
    enter();
    pass(1000);
    EXPECT_THAT(texts(), Contains(kit.texts.getText("TEXT_NO_TEAM_CHOSEN")));
    EXPECT_FALSE(visible("rate"));

    press("quickStart");
    EXPECT_EQ(host->state(), GameContainer::GAME_MAINSCREEN);
    press("BtnOpenClubSelection");
    press("club2");
    // Exactly one request must go out for the choice. The selection then stays open for a while
    // and closes between 1300 and 1500 ms after the press has returned.
    EXPECT_THAT(service.requestsTo("/club?"), testing::ElementsAre(testing::HasSubstr("clubId=2")));
    EXPECT_EQ(progress("chooseTeam"), 1);
    EXPECT_THAT(textsOf(*visible("playerBox")), IsSupersetOf({"Marlene", "Fan of", "Mudbrook"}));
    EXPECT_TRUE(visible("rate"));

    pass(1300);
    EXPECT_TRUE(visible("clubSelection"));
    pass(200);
    EXPECT_FALSE(visible("clubSelection"));
}

TEST_F(MainScreenTest, TheClubSelectionTogglesAndKeepsItsRowsForTheNextScreen) {
    enter();
    press("chooseClub");
    press("chooseClub");
    EXPECT_FALSE(visible("clubSelection"));

    go(GameContainer::GAME_HELPSCREEN);
    go(GameContainer::GAME_MAINSCREEN);
    // The rows from the login, such as club 3, outlive the change of screen, and club 9 joins
    // them. A list that comes once those rows are finished is no longer taken, so club 10 stays
    // away.
    menus.clubSelection.setClubs({{9, "Latecomers"}});
    pass(1000);
    menus.clubSelection.setClubs({{10, "Too late"}});
    pass(1000);
    press("chooseClub");
    EXPECT_TRUE(visible("club3"));
    EXPECT_TRUE(visible("club9"));
    EXPECT_FALSE(visible("club10"));
    press("closeClubs");
    EXPECT_FALSE(visible("clubSelection"));
}

TEST_F(MainScreenTest, AClubListThatReplacesAnotherWhileRowsAreMadeGivesEachClubOneRow) {
    ClubSelectionList selection;
    selection.setClubs({{1, "Ash Vale"}, {2, "Birchley"}, {3, "Cedar Cross"}});
    // No frame passes between the two lists, so the second arrives before the rows of the first
    // are made. The result follows the second list's order, with club 3 behind club 4 and not
    // repeated.
    selection.setClubs({{1, "Ash Vale"}, {2, "Birchley"}, {4, "Dunmore"}, {3, "Cedar Cross"}});
    pass(1000);
    std::vector<std::string> rows;
    for (const NodePtr& row : selection.list()->items()) {
        rows.push_back(row->name());
    }
    EXPECT_THAT(rows, testing::ElementsAre("club1", "club2", "club4", "club3"));
}

TEST_F(MainScreenTest, TheSettingsSlideInAndASecondTapTurnsThemBack) {
    enter();
    // The button is found although it lies beyond the stage's edge, because visible goes by the
    // flags of the nodes and not by their position.
    const double closed = visible("help")->globalBounds().x;
    EXPECT_GT(closed, display.scene().stageWidth());
    press("settings");
    // This press comes a few frames after the first, while the slide is under way. The positions
    // are compared exactly, so a turned slide has to end right on its starting point.
    press("settings");
    pass(300);
    EXPECT_EQ(visible("help")->globalBounds().x, closed);

    press("settings");
    pass(300);
    EXPECT_EQ(visible("help")->globalBounds().x, closed - MainScreen::SLIDE_DISTANCE);
    press("sound");
    EXPECT_FALSE(kit.sound.soundOn());
    press("help");
    EXPECT_EQ(host->state(), GameContainer::GAME_HELPSCREEN);
}

TEST_F(MainScreenTest, AnAccountThatIsNotTheDevicesCanLogOutToAGuest) {
    service.playerOrigin = "quorvik";
    enter();
    EXPECT_FALSE(visible("linkAccount"));
    EXPECT_FALSE(visible("login"));
    press("logout");
    EXPECT_THAT(texts(), Contains("Guest"));
    EXPECT_TRUE(visible("login"));
    // A guest is led to the login form instead of the club selection.
    press("chooseClub");
    EXPECT_TRUE(visible("LoginPopUp"));
    EXPECT_FALSE(visible("clubSelection"));
}

TEST_F(MainScreenTest, TheRatingTeaserTakesTurnsAndStartsOverAfterItsPopup) {
    enter();
    const std::string first = kit.texts.getText("TEXT_RATING_1");
    const std::string second = kit.texts.getText("TEXT_RATING_2");
    // The teaser changes about every ten seconds: first text, second text, then a turn with
    // neither. Closing the popup starts the cycle again with the first text, and only the rate
    // button opens a page.
    pass(10'500);
    EXPECT_THAT(texts(), testing::AllOf(Contains(second), Not(Contains(first))));
    pass(10'000);
    EXPECT_THAT(texts(), Not(Contains(testing::AnyOf(first, second))));
    press("rate");
    press("btnLater");
    EXPECT_THAT(texts(), Contains(first));
    EXPECT_THAT(device.openedUrls, testing::IsEmpty());
    press("rate");
    press("btnRate");
    EXPECT_EQ(device.openedUrls.size(), 1U);
}

TEST_F(MainScreenTest, HelpTabsTurnThePagesAndLeadToTheCredits) {
    enter();
    go(GameContainer::GAME_HELPSCREEN);
    // Names are matched letter by letter, so these must be spelled just as the layout has them.
    for (const auto& [tab, page] :
         {std::pair{"BtnSpecialHelp_HelpScreen", "Specials"}, std::pair{"BtnControlHelp_HelpScreen", "controlsMobile"},
          std::pair{"BtnBasicHelp_HelptScreen", "basics"}}) {
        press(tab);
        EXPECT_EQ(host->currentScreen()->currentLabel(), page);
    }
    press("BtnCredits_HelptScreen");
    EXPECT_THAT(texts(), Contains("1.2.0"));
    press("BtnMainScreen_CreditScreen");
    EXPECT_EQ(host->state(), GameContainer::GAME_MAINSCREEN);
}

TEST_F(MainScreenTest, LayoutDrawnClubRowsAreChosenByClickOrByHeight) {
    enter();
    const NodePtr column = host->add<Node>();
    std::vector<std::shared_ptr<ClubSelectionItem>> rows;
    for (const int club : {1, 2}) {
        rows.push_back(column->add<ClubSelectionItem>());
        rows.back()->setValues(club, "Ravens");
        rows.back()->setY(200 * club);
    }
    press(*rows[1]);
    EXPECT_EQ(account->playerInfo().club, 2);
    // The rows stand at 200 and 400. The height 450 alone would lie below the top of the second
    // row, but with the delta of 200 the choice falls on the first. Frame 2 of the content marks
    // the chosen row and frame 1 the others, so the earlier choice must be undone too.
    column->dispatch(PointSelectEvent::POINTSELECT, {.yPos = 450, .yDelta = 200});
    EXPECT_EQ(account->playerInfo().club, 1);
    EXPECT_EQ(rows[0]->part<LayoutClip>("content")->currentFrame(), 2);
    EXPECT_EQ(rows[1]->part<LayoutClip>("content")->currentFrame(), 1);
}

} // namespace
} // namespace brisvale::test
