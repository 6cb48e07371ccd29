/*
 * Builds the main menu in code on a single layer: the club table, three big buttons, the player
 * box and the settings. Because they all hang on `_moveLayer`, moving that one node slides the
 * whole menu aside and brings in the settings panel, which waits at the right edge. The banner
 * advert lasts as long as the screen is up.
 */
#include "screens/MainScreen.h"

#include "platform/display/NodeTween.h"
#include "screens/GameContainer.h"
#include "screens/MenuStyle.h"
#include "screens/buttons/BtnQuickStart.h"
#include "screens/main/PlayerBoxScene.h"
#include "screens/main/SettingsPanel.h"
#include "screens/tables/ClubHighScoreTableScene.h"
#include "screens/tables/ClubSelectionTableScene.h"
#include "services/AchievementManager.h"
#include "services/AdvertisementManager.h"
#include "services/TrackingManager.h"

namespace brisvale {
namespace {

constexpr double COLUMNS_TOP = 400;

// With an empty `textId` the button gets no label, only its symbol.
struct BigButton {
    std::string name;
    std::string_view symbol;
    std::string_view textId;
    std::function<void()> onClick;
};

void addBigButton(Node& layer, int row, BigButton button) {
    // Rows are 252 apart, so row 2 lies at 400 + 504 = 904.
    const Point at{1136, COLUMNS_TOP + 252 * row};
    const auto label = button.textId.empty()
                           ? nullptr
                           : menu::makeText({24, 136, 352, 70}, menu::text(button.textId), menu::lettering(52));
    menu::addButton(layer,
                    {.name = button.name, .looks = "BtnMain", .at = at, .label = label, .onClick = button.onClick});
    // The symbol lies over the button and would otherwise catch the taps meant for it.
    menu::addImage(layer, button.symbol, at)->setTouchable(false);
}

} // namespace

MainScreen::MainScreen() : BasicScreen("MainScreen", ScreenIds::MAINSCREEN) {
    TrackingManager::inst().trackIVW(0, "dovirizudurizir_home");
}

void MainScreen::onAddedToStage() {
    BasicScreen::onAddedToStage();
    part("LoginPopUp")->setVisible(false);
    AdvertisementManager::inst().showSmartBanner();
}

void MainScreen::dispose() {
    AdvertisementManager::inst().destroyAd();
}

void MainScreen::drawMenu() {
    _moveLayer = menuLayer().add<Node>();
    menu::addBackground(*_moveLayer, "BackMain");
    _moveLayer->add<LayoutClip>("MainScenery");

    // The table is a shared instance and not a new node, so its place is set again for each main
    // screen.
    const auto table = ClubHighScoreTableScene::inst();
    table->setPosition(226, COLUMNS_TOP);
    _moveLayer->addChild(table);
    addBigButtons();
    _moveLayer->add<PlayerBoxScene>()->setPosition(1566, COLUMNS_TOP);
    menu::addButton(*_moveLayer, {.name = "settings",
                                  .looks = "BtnSettings",
                                  .at = menu::cornerButtonPlace(),
                                  .onClick = whileAlive(&MainScreen::switchMenu)});
    _moveLayer->add<ClubSelectionTableScene>()->setPosition(691, 328);
    // Starts right of the visible part and comes into view only when `switchMenu()` moves the
    // layer left.
    _moveLayer->add<SettingsPanel>()->setX(menu::visibleRight());
}

void MainScreen::addBigButtons() {
    addBigButton(*_moveLayer, 0, {"quickStart", "SymbolQuickstart", {}, whileAlive(&MainScreen::quickStart)});
    // This handler uses no member of the screen, so it needs no `whileAlive()`.
    addBigButton(*_moveLayer, 1, {"rankings", "SymbolRanking", "TEXT_BTN_RANKING", [] {
                                      GameContainer::inst().gotoScreen(GameContainer::GAME_RANKING);
                                  }});
    addBigButton(*_moveLayer, 2, {"trophies", "SymbolTrophies", "TEXT_BTN_TROPHIES", [] {
                                      AchievementManager::inst().showAchievement();
                                  }});
}

// Wraps a method so that a click does nothing once the screen is gone. The lock also keeps the
// screen alive until the action returns, even if that action changes the screen. It needs a screen
// already held by a `shared_ptr`, so it cannot be used in the constructor.
std::function<void()> MainScreen::whileAlive(void (MainScreen::*action)()) {
    return [this, action, alive = weak_from_this()] {
        if (const auto kept = alive.lock()) {
            (this->*action)();
        }
    };
}

void MainScreen::quickStart() {
    BtnQuickStart::quickStart(*this);
}

void MainScreen::switchMenu() {
    // The layer's place decides the direction: at 0 it moves left, and at any negative x it
    // returns to 0, even when tapped halfway through the slide.
    _slide = tween(*_moveLayer, {.seconds = 0.2, .x = _moveLayer->x() < 0 ? 0 : -SLIDE_DISTANCE});
}

} // namespace brisvale
