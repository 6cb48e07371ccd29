/*
 * Fills in the two sides of a match and shortens their names for display. A player has to be added
 * before that side's score is written, since adding clears it.
 */
#include "services/DataManager.h"

#include "multiplayer/model/Player.h"
#include "platform/core/Strings.h"

namespace brisvale {
namespace {

// "Anna Maria" gives "Anna"; without a player the name is empty.
std::string firstName(const DataManager::PlayerPtr& player) {
    return player ? split(player->displayName(), " ").front() : "";
}

} // namespace

void DataManager::addMe(PlayerPtr player) {
    me = std::move(player);
    mePoints = 0;
    meDistance = 0;
    meStunts = 0;
}

void DataManager::addOpp(PlayerPtr player) {
    opp = std::move(player);
    oppPoints = 0;
    oppDistance = 0;
}

std::string DataManager::meDisplayName() const {
    return firstName(me);
}

std::string DataManager::oppDisplayName() const {
    return firstName(opp);
}

} // namespace brisvale
