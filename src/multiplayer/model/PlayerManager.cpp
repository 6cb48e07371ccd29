/*
 * Keeps the lobby's players and the local player apart, and joins them only in copies made for
 * callers. The framework fills the lobby with `setPlayerList` and then changes it with `addPlayer`
 * and `removePlayer`, and each of these raises a `PlayerListEvent`. Training requests are held as
 * user ids beside the flags on the players, so a request can wait for somebody who is not in the
 * list yet.
 */
#include "multiplayer/model/PlayerManager.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/ServerInterface.h"
#include "multiplayer/model/ServerManager.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace brisvale::multiplayer {

std::optional<Players> PlayerManager::playerList() const {
    std::optional<Players> players = _lobby;
    if (players && _me) {
        players->push_back(_me);
    }
    return players;
}

// The local player is tested first, so they win over a lobby entry with the same value and are
// found even before the first lobby.
PlayerPtr PlayerManager::find(Field field, std::string_view value) const {
    if (_me && std::invoke(field, _me) == value) {
        return _me;
    }
    if (!_lobby) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_lobby, value, field);
    return found != _lobby->end() ? *found : nullptr;
}

// Filters a copy, so the lobby keeps its players; the records themselves are shared with it.
Players PlayerManager::othersThat(bool (Player::*test)() const) const {
    Players players = others();
    std::erase_if(players, std::not_fn(test));
    return players;
}

PlayerPtr PlayerManager::GetPlayerById(std::string_view userId) const {
    return find(&Player::userId, userId);
}

// Finds nobody while there is no local player, even if the lobby holds the name; the look-ups by
// id and login name have no such condition.
PlayerPtr PlayerManager::GetPlayerByName(std::string_view displayName) const {
    return _me ? find(&Player::displayName, displayName) : nullptr;
}

PlayerPtr PlayerManager::GetPlayerBySFSName(std::string_view loginName) const {
    return find(&Player::sfsName, loginName);
}

PlayerPtr PlayerManager::GetMatchMakePlayer(const std::string& userId) const {
    return _connector.serverConnector().getPlayerBySFSId(userId);
}

Players PlayerManager::GetChallengingPlayers() const {
    return othersThat(&Player::isChallenging);
}

void PlayerManager::SetMe(PlayerPtr player) {
    _me = std::move(player);
    // Without this, setting the same player twice would send each level-up and each set of
    // variables twice, and a replaced player would still be followed.
    _followMe.cancel();
    if (_me) {
        _followMe += _me->levelRose.connect([this] { PlayerEvent(PlayerEvent::LEVEL_UP).dispatchOn(*this); });
        _followMe += _me->gameVariablesSet.connect(
            [this](const GameObject& variables) { _connector.serverConnector().setGameVariables(variables); });
    }
}

// Requests belong to the old lobby and go with it. The new list is in place before the event, so
// listeners that ask the manager see the new players.
void PlayerManager::setPlayerList(Players players) {
    _trainingRequests.clear();
    _lobby = std::move(players);
    PlayerListEvent(PlayerListEvent::NEW_PLAYERLIST, *_lobby).dispatchOn(*this);
    watchLobby();
}

// Follows the lobby that `ServerManager` names as current, so that name must be set before the
// player list comes. If it is not among the known servers, nothing is watched.
void PlayerManager::watchLobby() {
    _lobbyWatch.cancel();
    const ServerManager& servers = _connector.serverManager();
    if (const ServerPtr lobby = servers.getServerbyId(servers.currentServer())) {
        // The lobby is captured by reference because the handler hangs on the lobby itself; an
        // owning pointer would make it keep itself alive. A mismatch in the counts is only logged.
        _lobbyWatch = lobby->on(ServerEvent::SERVER_UPDATED, [this, &watched = *lobby](const ServerEvent&) {
            if (std::ssize(listed()) != watched.currentUsers()) {
                log::debug("unsynced playerlist!!!!!!!!!!!!");
            }
        });
    }
}

PlayerPtr PlayerManager::addPlayer(const PlayerPtr& player) {
    if (_lobby) {
        _lobby->push_back(player);
    }
    // Raised even before the first lobby, when the player is not stored anywhere.
    PlayerListEvent(PlayerListEvent::PLAYER_JOINED, {player}).dispatchOn(*this);
    return player;
}

void PlayerManager::removePlayer(std::string_view userId) {
    Players removed;
    if (_lobby) {
        if (const auto found = std::ranges::find(*_lobby, userId, &Player::userId); found != _lobby->end()) {
            removed.push_back(*found);
            _lobby->erase(found);
        }
    }
    if (removed.empty()) {
        log::debug("player to remove not found: {}", userId);
    }
    // Raised for an unknown id too, with an empty list, so listeners must not count on a first
    // element.
    PlayerListEvent(PlayerListEvent::PLAYER_LEFT, removed).dispatchOn(*this);
}

void PlayerManager::setMatchMakePlayerList(Players players) {
    // 64 bits keep the difference below from overflowing for any two int values. Without a local
    // player the value is -1, the same as an unpublished one.
    const std::int64_t ownValue = _me ? _me->playerValue() : -1;
    // With an own value of 50, the values 40, 55, 60 become 55, 40, 60: the distances are 10, 5,
    // 10, and the stable sort keeps equal ones in their order.
    std::ranges::stable_sort(players, {},
                             [&](const PlayerPtr& player) { return std::abs(player->playerValue() - ownValue); });
    for (const PlayerPtr& player : players) {
        log::debug("{}: {}", player->displayName(), player->playerValue());
    }
    _matchMakePlayers = std::move(players);
}

// The refresh does not block, so the list returned may still be the one from before it. It is
// empty of any value until the first list has been set.
const std::optional<Players>& PlayerManager::getMatchMakePlayerList(ServerInterface* transport) {
    if (transport != nullptr) {
        transport->updateMatchMakePlayerList();
    }
    return _matchMakePlayers;
}

void PlayerManager::challengePlayerForTraining(const std::string& userId) {
    // Without a lobby or a matching player, nothing is marked and no request goes out.
    if (const PlayerPtr player = _lobby ? GetPlayerById(userId) : nullptr) {
        player->setIsAskedTraining(true);
        _connector.serverConnector().requestTrainingsMatch(myId(), userId);
    }
}

Players PlayerManager::getChallengedTrainingsPlayer() const {
    return othersThat(&Player::isAskedTraining);
}

// Sets the flags anew from the stored ids, which also catches a player who joined after their
// request came in.
Players PlayerManager::getTrainingRequests() {
    for (const PlayerPtr& player : listed()) {
        player->setReqTraining(std::ranges::count(_trainingRequests, player->userId()) > 0);
    }
    return othersThat(&Player::reqTraining);
}

void PlayerManager::setTrainingsRequest(const std::string& userId) {
    _trainingRequests.push_back(userId);
    for (const PlayerPtr& player : listed()) {
        if (player->userId() == userId) {
            player->setReqTraining(true);
        }
    }
}

void PlayerManager::removeTrainingRequests() {
    for (const PlayerPtr& player : listed()) {
        player->setReqTraining(false);
    }
    _trainingRequests.clear();
}

void PlayerManager::removeTrainingsRequest(const std::string& userId) {
    log::debug("----> REMOVETRAININGSREQUEST");
    // The same id may have been stored more than once; all its entries go, with one log line for
    // each.
    for (auto removed = std::erase(_trainingRequests, userId); removed > 0; --removed) {
        log::debug("--> found to remove");
    }
    if (const PlayerPtr player = GetPlayerById(userId)) {
        player->setReqTraining(false);
    }
}

} // namespace brisvale::multiplayer
