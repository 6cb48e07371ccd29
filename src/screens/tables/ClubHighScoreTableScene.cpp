/*
 * Feeds the shared club table with the service's current ranking, and adds a window picture behind
 * it and a season line below the rows.
 */
#include "screens/tables/ClubHighScoreTableScene.h"

#include "account/WebServiceManager.h"
#include "screens/MenuServices.h"
#include "screens/MenuStyle.h"

namespace brisvale {

std::shared_ptr<ClubHighScoreTableScene> ClubHighScoreTableScene::inst() {
    return MenuServices::inst().single<ClubHighScoreTableScene>();
}

ClubHighScoreTableScene::ClubHighScoreTableScene() : ClubTableBase(829, 555) {
    // addImage() has already made the picture a child; this puts it at the bottom, behind what the
    // base constructor added.
    addChildAt(menu::addImage(*this, "window_back"), 0);
}

const std::optional<ClubTable>& ClubHighScoreTableScene::shownTable() const {
    return WebServiceManager::inst().ranking();
}

void ClubHighScoreTableScene::drawBesideRows(Node& content) {
    // Without a season name the line still appears, with its label alone.
    const std::string season = WebServiceManager::inst().seasonName(true).value_or("");
    menu::addText(content, {40, 668, 800, 50}, menu::text("TEXT_TABLE_SEASON") + " " + season,
                  menu::bold(30, menu::GREY, Align::Center));
}

} // namespace brisvale
