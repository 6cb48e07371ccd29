/*
 * Shows the two high score tables for one season at a time. The tables hold the season themselves,
 * and `showSeason` sets both together, first from `drawMenu` and later from the switch. The
 * advertising banner is shown when the screen enters the stage and removed in `dispose`.
 */
#include "screens/RankingScreen.h"

#include "account/WebServiceManager.h"
#include "screens/GameContainer.h"
#include "screens/MenuStyle.h"
#include "screens/TwoWaySwitch.h"
#include "screens/tables/ClubHighScoreTableRankingScreen.h"
#include "screens/tables/PlayerHighScoreTableScene.h"
#include "services/AdvertisementManager.h"
#include "services/TrackingManager.h"

namespace brisvale {
namespace {

// Both tables are set in one place, so that they cannot show different seasons.
void showSeason(bool current) {
    PlayerHighScoreTableScene::inst()->setActualSeason(current);
    ClubHighScoreTableRankingScreen::inst()->setActualSeason(current);
}

std::string seasonLabel(bool current) {
    // The service may have no name for the season, and then the localized text stands in.
    return WebServiceManager::inst().seasonName(current).value_or(
        menu::text(current ? "TEXT_THIS_SEASON" : "TEXT_LAST_SEASON"));
}

void addTable(Node& layer, const NodePtr& table, double x) {
    table->setPosition(x, 380);
    layer.addChild(table);
}

} // namespace

RankingScreen::RankingScreen() : BasicScreen("RankingScreen") {
    TrackingManager::inst().trackIVW(0, "dovirizudurizir_tabelle");
}

void RankingScreen::onAddedToStage() {
    BasicScreen::onAddedToStage();
    AdvertisementManager::inst().showSmartBanner();
}

void RankingScreen::dispose() {
    AdvertisementManager::inst().destroyAd();
}

void RankingScreen::drawMenu() {
    Node& layer = menuLayer();
    menu::addBackground(layer, "Ranking_Back");
    layer.add<LayoutClip>("RankingPanels");
    menu::addText(layer, {380, 150, 440, 130}, menu::text("TEXT_RANKING_TABLES"),
                  {.font = "AddCityboy", .size = 96, .glow = Glow{.size = 7}, .wrap = false});
    menu::addText(layer, {1070, 322, 860, 52}, menu::text("TEXT_DAILY_REFRESH"), menu::outlined(36, Align::Right));

    // The tables remember the season that they showed last, but the switch always starts on the current one.
    showSeason(true);
    addTable(layer, ClubHighScoreTableRankingScreen::inst(), 180);
    addTable(layer, PlayerHighScoreTableScene::inst(), 1060);
    // The switch reports whether its left side is chosen, and `showSeason` reads that as
    // "current". The current season must therefore stay on the left, or the tables would show the
    // opposite of the chosen word.
    layer
        .add<TwoWaySwitch>(TwoWaySwitch::Setup{.left = {"currentSeason", seasonLabel(true)},
                                               .right = {"lastSeason", seasonLabel(false)},
                                               .wordWidth = 320,
                                               .onChange = showSeason})
        ->setPosition(1170, 174);
    // The handler captures nothing of this screen, because buttons on the menu layer may outlive
    // it.
    menu::addButton(layer, {.name = "home", .looks = "home", .at = menu::cornerButtonPlace(), .onClick = [] {
                                GameContainer::inst().gotoMainMenu();
                            }});
}

} // namespace brisvale
