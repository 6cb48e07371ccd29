/*
 * Chooses which of the service's two rankings the shared table shows, and refreshes the list when
 * that choice changes.
 */
#include "screens/tables/ClubHighScoreTableRankingScreen.h"

#include "account/WebServiceManager.h"
#include "screens/MenuServices.h"

namespace brisvale {

std::shared_ptr<ClubHighScoreTableRankingScreen> ClubHighScoreTableRankingScreen::inst() {
    return MenuServices::inst().single<ClubHighScoreTableRankingScreen>();
}

void ClubHighScoreTableRankingScreen::setActualSeason(bool current) {
    // Stores the new choice and compares the old one in one step, so choosing the same season
    // again causes no reload.
    if (std::exchange(_actualSeason, current) == current) {
        return;
    }
    if (current) {
        hideList();
        WebServiceManager::inst().reloadTables();
    } else {
        // Needs no request, as the service already holds this table.
        fillTable();
    }
}

const std::optional<ClubTable>& ClubHighScoreTableRankingScreen::shownTable() const {
    const WebServiceManager& service = WebServiceManager::inst();
    return _actualSeason ? service.ranking() : service.rankingLastSeason();
}

} // namespace brisvale
