/*
 * Decides whether asking a player for a training match accepts a request of that player or sends a
 * new one. The requests themselves are kept by the PlayerManager; here are just the accepted flag
 * and the id that goes with it. After an acceptance, requestTrainingsMatch returns at once until
 * reset or setAcceptTraining clears the flag.
 */
#include "multiplayer/model/TrainingsManager.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerInterface.h"
#include "platform/core/Log.h"

namespace brisvale::multiplayer {

void TrainingsManager::requestTrainingsMatch(const std::string& userId) {
    if (_accepted) {
        return;
    }
    PlayerManager& players = _connector.playerManager();
    const PlayerPtr player = players.GetPlayerById(userId);
    if (!player) {
        log::debug("-> player not found");
    } else if (player->reqTraining()) {
        log::debug("-> Player is allready challengin");
        _connector.serverConnector().acceptTrainingsChallenge(userId);
        _accepted = true;
        _acceptedId = userId;
        _connector.gameManager().endBalancedMatchFinding();
    } else {
        log::debug("-> challenge Player");
        players.challengePlayerForTraining(userId);
    }
}

void TrainingsManager::reset() {
    _accepted = false;
    _connector.playerManager().removeTrainingRequests();
}

void TrainingsManager::setAcceptTraining(bool /*accept*/) {
    // Clearing the flag lets requestTrainingsMatch work again. The id stays, because the next line
    // needs it, until another acceptance overwrites it.
    _accepted = false;
    _connector.playerManager().removeTrainingsRequest(_acceptedId);
}

void TrainingsManager::recivedTrainingsRequest(const std::string& userId) {
    _connector.playerManager().setTrainingsRequest(userId);
}

Players TrainingsManager::getTrainingsRequests() {
    return _connector.playerManager().getTrainingRequests();
}

} // namespace brisvale::multiplayer
