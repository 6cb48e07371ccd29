/*
 * Keeps the list of lobbies, the name of the current one and that of the matchmaking room, and
 * chooses a lobby for newcomers. Requests go out through the transport; what comes back is stored
 * by the setters, which then raise a `ServerEvent`. The `propagate` methods store nothing and only
 * pass the news on.
 */
#include "multiplayer/model/ServerManager.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/ServerInterface.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace brisvale::multiplayer {
namespace {

/// Newcomers fill a lobby up to here before the next is opened, so that there is always somebody to play.
constexpr double QUICK_START_FILL = 0.8;

// Takes the second word as a number, so that "Lobby 2" sorts before "Lobby 10". A name of one word
// counts as 0 and comes first.
int lobbyNumber(const ServerPtr& server) {
    const std::vector<std::string> words = split(server->name(), " ");
    return words.size() > 1 ? toInt(words[1]) : 0;
}

} // namespace

// A match, or its result screen, is left and the quick start withdrawn before the transport is
// told to change lobby.
void ServerManager::changeServer(const std::string& lobby) {
    GameManager& game = _connector.gameManager();
    if (game.state() == GameManager::RESULTSCREEN || game.state() == GameManager::PLAYING) {
        game.leaveGame();
    }
    game.removeQuickStart();
    _connector.serverConnector().changeServer(lobby);
}

void ServerManager::joinServer(const std::string& room) {
    _connector.serverConnector().joinServer(room);
}

ServerPtr ServerManager::getServerbyId(std::string_view name) const {
    const auto found = std::ranges::find(_servers, name, &Server::name);
    return found != _servers.end() ? *found : nullptr;
}

int ServerManager::getTotalUserCount() const {
    int total = 0;
    for (const ServerPtr& server : _servers) {
        total = wrappingAdd(total, server->currentUsers());
    }
    return total;
}

// Gives an empty name while the room is unknown, and asks for it on each such call. The caller
// should wait for `MATCHMAKEROOMID_UPDATE`, raised once the name is stored.
std::string ServerManager::getMatchMakeRoomID() {
    if (_matchMakeRoom.empty()) {
        _connector.serverConnector().requestMatchMakeRoom();
    }
    return _matchMakeRoom;
}

void ServerManager::setMatchMakeRoomID(std::string name) {
    _matchMakeRoom = std::move(name);
    ServerEvent(ServerEvent::MATCHMAKEROOMID_UPDATE).dispatchOn(*this);
}

void ServerManager::propagateJoinMatchMakingRoom() {
    ServerEvent(ServerEvent::MATCHMAKEROOM_JOINED).dispatchOn(*this);
}

void ServerManager::propagateLeftMatchMakingRoom() {
    ServerEvent(ServerEvent::MATCHMAKEROOM_LEFT).dispatchOn(*this);
}

void ServerManager::leaveMatchMakerRoom() {
    _connector.serverConnector().leaveMatchMaking();
}

void ServerManager::setServerList(std::vector<ServerPtr> servers) {
    _servers = std::move(servers);
    std::ranges::stable_sort(_servers, {}, lobbyNumber);
    ServerEvent(ServerEvent::NEW_SERVERLIST).dispatchOn(*this);
}

// The event comes from the lobby, not from this manager. A name that is not in the list is
// ignored.
void ServerManager::updateServer(std::string_view name, int userCount) {
    if (const ServerPtr server = getServerbyId(name)) {
        server->setCurrentUsers(userCount);
    }
}

std::optional<std::string> ServerManager::getQuickStartServer() const {
    const ServerPtr current = _currentServer.empty() ? nullptr : getServerbyId(_currentServer);
    // The current lobby is kept while it has a single place left, however full it is; the fill
    // limit applies only to a move.
    if (current && current->currentUsers() < current->maxUsers()) {
        return _currentServer;
    }
    std::optional<std::string> emptiest;
    double lowestFill = 1;
    for (const ServerPtr& server : _servers) {
        // A lobby with no capacity counts as full, which also avoids dividing by zero.
        const double fill =
            server->maxUsers() > 0 ? static_cast<double>(server->currentUsers()) / server->maxUsers() : 1;
        // The first in list order wins, not the emptiest: with 85, 79 and 10 users of 100 each,
        // the second is taken.
        if (fill < QUICK_START_FILL) {
            return server->name();
        }
        // Used when no lobby is below the limit: of 90 and 85 users of 100 each, the second is
        // taken. Since the search starts at 1, a full lobby is not chosen, and if all are full the
        // result is empty.
        if (fill < lowestFill) {
            lowestFill = fill;
            emptiest = server->name();
        }
    }
    return emptiest;
}

// Listeners hear of the change before the game instance does.
void ServerManager::propagateServerChanged() {
    ServerEvent(ServerEvent::SERVER_CHANGED).dispatchOn(*this);
    _connector.gameInst().serverChanged();
}

} // namespace brisvale::multiplayer
