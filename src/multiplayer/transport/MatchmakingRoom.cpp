/*
 * Finds the matchmaking room, joins it and turns its users into candidates. request() subscribes
 * to the room group, and the answer passes the first room's name to the server manager; join()
 * takes a room name from its caller. After that, publish() shows our own value and range to the
 * others, while updatePlayerList() reads theirs.
 */
#include "multiplayer/transport/MatchmakingRoom.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/DataTools.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerManager.h"
#include "platform/gameserver/Requests.h"
#include "platform/gameserver/Session.h"

#include <utility>

namespace brisvale::multiplayer {

using gameserver::Room;
using gameserver::User;

void MatchmakingRoom::attach(gameserver::Session& session, Handles& listeners) {
    _current.clear();
    _subscribing = false;
    listeners += session.subscribed.connect([this](const std::vector<Room>& rooms) {
        // The flag is cleared with the first answer, so a subscription that request() did not ask
        // for has no effect. An empty room list sets no name.
        if (std::exchange(_subscribing, false) && !rooms.empty()) {
            connector().serverManager().setMatchMakeRoomID(rooms.front().name);
        }
    });
    listeners += session.subscriptionFailed.connect([this](Text error) {
        if (std::exchange(_subscribing, false)) {
            trace("ERROR: Group subscription failed: " + error);
        }
    });
}

void MatchmakingRoom::request() {
    _subscribing = send(gameserver::request::subscribe(MATCHMAKING_GROUP));
}

void MatchmakingRoom::join(Text room) {
    send(gameserver::request::joinRoom(room));
}

void MatchmakingRoom::publish(int playerValue, int range) {
    send(gameserver::request::setUserVariables({{"playerValue", playerValue}, {"matchMakingRange", range}}));
}

void MatchmakingRoom::updatePlayerList() {
    const UserUpdate update(players());
    Players candidates;
    for (const User* user : session().usersOf(_current)) {
        if (user->me) {
            continue;
        }
        const auto published = [&](std::string_view key) {
            // A user who has not published a variable yet gets -1, which keeps that apart from a
            // published 0.
            return user->variables.has(key) ? user->variables.getInt(key) : -1;
        };
        const PlayerPtr& candidate = candidates.emplace_back(DataTools::playerOf(*user));
        candidate->setPlayerValue(published("playerValue"));
        candidate->setMatchMakingRange(published("matchMakingRange"));
    }
    players().setMatchMakePlayerList(std::move(candidates));
}

void MatchmakingRoom::onJoined(const Room& room) {
    systemMessage("Joined Room: " + room.name);
    // The order matters: updatePlayerList() reads the users of `_current`, and the listeners told
    // afterwards find the list already filled.
    _current = room.name;
    updatePlayerList();
    connector().serverManager().propagateJoinMatchMakingRoom();
}

void MatchmakingRoom::onUserLeft(const Room& room, const User& user) {
    if (user.me) {
        systemMessage("Left Room: " + room.name);
        connector().serverManager().propagateLeftMatchMakingRoom();
    }
}

} // namespace brisvale::multiplayer
