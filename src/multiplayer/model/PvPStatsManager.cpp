/*
 * Passes requests for league statistics to the transport and keeps the answer that comes back
 * later through `setPvPStats`.
 */
#include "multiplayer/model/PvPStatsManager.h"

#include "multiplayer/model/ServerInterface.h"

namespace brisvale::multiplayer {

void PvPStatsManager::requestActValues(const std::string& league) {
    _transport.requestLigaStats(league);
}

// Sets all five values in one call, so they have a value together or not at all.
void PvPStatsManager::setPvPStats(GamePlayStats total, GamePlayStats current, BestOfStats mostGames,
                                  BestOfStats mostWins, BestOfStats mostLosses) {
    _total = total;
    _current = current;
    _maxGamePlays = std::move(mostGames);
    _maxWon = std::move(mostWins);
    _maxLost = std::move(mostLosses);
}

} // namespace brisvale::multiplayer
