/*
 * Keeps the player list in step with the joined lobby and exchanges challenges through user
 * variables. onJoined() rebuilds the list, entering and leaving users change it one by one, and
 * onUserVariables() applies what others publish. Own challenges take the opposite path: the public
 * methods edit `_challengeIds`, and publishChallenges() sends the complete list, from which each
 * receiver sees whether its own id is included.
 */
#include "multiplayer/transport/Lobbies.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/DataTools.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/GameObject.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerManager.h"
#include "multiplayer/transport/Transport.h"
#include "platform/gameserver/Requests.h"
#include "platform/gameserver/Session.h"

#include <algorithm>

namespace brisvale::multiplayer {

using gameserver::Room;
using gameserver::User;
namespace request = gameserver::request;

void Lobbies::attach(gameserver::Session& session, Handles& listeners) {
    _current.clear();
    _challengeIds.clear();
    listeners += session.userVariablesUpdated.connect([this](const User& user) { onUserVariables(user); });
    listeners += session.userCountChanged.connect(
        [this](const Room& room) { connector().serverManager().updateServer(room.name, room.userCount); });
}

void Lobbies::listLobbies() {
    std::vector<ServerPtr> servers;
    for (const Room& room : session().roomList()) {
        servers.push_back(std::make_shared<Server>(room.name, room.maxUsers, room.userCount));
    }
    connector().serverManager().setServerList(std::move(servers));
}

// The lobby to leave travels with the join request instead of being left beforehand. If several
// are joined, the last one found is named.
void Lobbies::changeServer(Text lobby) {
    std::string toLeave;
    for (const Room& room : session().joinedRooms()) {
        if (room.group == LOBBY_GROUP) {
            toLeave = room.name;
        }
    }
    send(request::joinRoom(lobby, toLeave));
}

void Lobbies::joinChat() {
    if (const auto lobby = connector().serverManager().getQuickStartServer()) {
        changeServer(*lobby);
    } else {
        trace("no lobby has room");
    }
}

std::vector<const User*> Lobbies::users() const {
    return session().usersOf(_current);
}

// A player already in the list is preferred, so callers get the shared object with its challenge
// flags; only an unlisted user is converted anew. The result is null when neither lookup finds the
// id.
PlayerPtr Lobbies::getPlayerBySFSId(Text userId) const {
    if (PlayerPtr known = players().GetPlayerById(userId)) {
        return known;
    }
    const User* user = findUser(userId);
    return user != nullptr ? playerOf(*user) : nullptr;
}

PlayerPtr Lobbies::playerOf(const User& user) const {
    const UserUpdate update(players());
    return DataTools::playerOf(user);
}

void Lobbies::onJoined(const Room& room) {
    // This has to precede users(), which looks up the members of `_current`.
    _current = room.name;
    _transport.rooms.forgetCurrent();
    systemMessage("Joined Room: " + room.name);
    Players others;
    for (const User* user : users()) {
        if (!user->me) {
            others.push_back(playerOf(*user));
        }
    }
    connector().serverManager().setCurrentServer(room.name);
    players().setPlayerList(std::move(others));
    connector().serverManager().propagateServerChanged();
    // The notifications above can run code that ends the connection, so it is checked again before
    // the game and the buddies are set up.
    if (!_transport.events.connected()) {
        return; // The host has hung up.
    }
    game().init();
    _transport.buddies.onLobbyJoined(room.name);
}

void Lobbies::onUserEntered(const User& user) {
    const PlayerPtr player = players().addPlayer(playerOf(user));
    // While quick start is on, newcomers are challenged as well, so it covers more than the
    // players present when it began.
    if (_quickStart) {
        challengePlayers({player});
    }
}

void Lobbies::onUserLeft(const User& user) {
    if (!user.me) {
        players().removePlayer(std::to_string(user.id));
    }
}

void Lobbies::onUserVariables(const User& user) {
    // Updates from users who are not in the player list are dropped.
    const PlayerPtr player = players().GetPlayerById(std::to_string(user.id));
    if (!player) {
        return;
    }
    const UserUpdate update(players());
    const bool challengesMe =
        !user.me && std::ranges::count(user.variables.getTexts("challengeIds"), players().myId()) > 0;
    // The flag is set before the game hears of the challenge, and is cleared again when our id has
    // gone from the sender's list.
    player->setIsChallenging(challengesMe);
    if (challengesMe) {
        game().receiveChallenge(player->userId());
    }
    if (user.me) {
        _transport.buddies.publish();
    }
    DataTools::parseUserVars(*player, user);
    player->updated();
}

// Challenges

void Lobbies::quickStart() {
    _quickStart = true;
    // Starting from an empty list keeps ids of earlier challenges from appearing twice.
    _challengeIds.clear();
    challengePlayers(players().others());
}

void Lobbies::removeQuickStart() {
    _quickStart = false;
    if (!players().GetMe()) {
        return;
    }
    for (const PlayerPtr& player : players().others()) {
        markChallenged(*player, false);
    }
    // Publishing the empty list is what withdraws the challenges for the others: they no longer
    // find their id in it.
    _challengeIds.clear();
    publishChallenges();
}

void Lobbies::challengePlayers(const Players& challenged) {
    for (const PlayerPtr& player : challenged) {
        if (player && !player->me()) {
            _challengeIds.push_back(player->userId());
            markChallenged(*player, true);
        }
    }
    // One message covers the whole batch, and it is sent even when no player was added.
    publishChallenges();
}

void Lobbies::removeChallenges(const Players& challenged) {
    for (const PlayerPtr& player : challenged) {
        const auto last =
            player ? std::find(_challengeIds.rbegin(), _challengeIds.rend(), player->userId()) : _challengeIds.rend();
        if (last != _challengeIds.rend()) {
            // A reverse iterator's base() points one element further on, so it is advanced first
            // to hit the match itself. With "7", "9", "7" and player "7", the last entry goes and
            // "7", "9" remain. A null player yields rend() and is skipped.
            _challengeIds.erase(std::next(last).base());
            markChallenged(*player, false);
        }
    }
    publishChallenges();
}

void Lobbies::updateTrainingsChallenge(const Players& challenged) {
    // The given players replace the list instead of adding to it, and unlike in challengePlayers()
    // their challenged flags stay untouched.
    _challengeIds.clear();
    for (const PlayerPtr& player : challenged) {
        if (player) {
            _challengeIds.push_back(player->userId());
        }
    }
    publishChallenges();
}

void Lobbies::markChallenged(Player& player, bool challenged) {
    const UserUpdate update(players());
    player.setIsChallenged(challenged);
    player.updated();
}

void Lobbies::publishChallenges() {
    send(request::setUserVariables({{"challengeIds", _challengeIds}}));
}

// The other user variables

void Lobbies::setPlaying(bool playing) {
    if (_transport.events.connected()) {
        send(request::setUserVariables({{"playing", playing}}));
    }
}

void Lobbies::setGameVariables(const GameObject& variables) {
    send(request::setUserVariables({{"gameVariables", variables.sfsObject()}}));
}

void Lobbies::sendAliveCheck() {
    send(request::setUserVariables({{"test", true}}));
}

} // namespace brisvale::multiplayer
