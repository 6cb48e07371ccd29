/*
 * Asks the transport for rank lists and keeps the latest page, with the full lengths filed by
 * league.
 */
#include "multiplayer/model/RankListItemManager.h"

#include "multiplayer/model/ServerInterface.h"

namespace brisvale::multiplayer {

void RankListItemManager::setActSelectedRankList(std::vector<RankListItem> page, int fullLength) {
    _page = std::move(page);
    // An empty page has no first row to take the league from.
    const std::string league = _page.empty() ? "" : _page.front().liga;
    // The rows cannot tell a list of all leagues from that of one, so the last request decides the
    // key.
    _lengths[_wholeListRequested ? "total" : league] = fullLength;
}

void RankListItemManager::requestActRankList(const std::string& league, int pageSize, int start) {
    _wholeListRequested = league.empty();
    _transport.getRankingTable(league, pageSize, start);
}

void RankListItemManager::requestActRanking(const std::string& league) {
    _transport.getRanking(league);
}

// Uses `find` because `[]` would add an entry for an unknown key; such a key gives 0.
int RankListItemManager::getTotalRankLength(const std::string& key) const {
    const auto found = _lengths.find(key);
    return found != _lengths.end() ? found->second : 0;
}

} // namespace brisvale::multiplayer
