/*
 * Gives the transport's parts their common helpers: access to the managers, sending, room and user
 * lookup, and tracing. All of it is reached through `_transport`, so the helpers keep no state and
 * follow whatever client the connection holds.
 */
#include "multiplayer/transport/TransportPart.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/ChatManager.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/TraceManager.h"
#include "multiplayer/transport/Transport.h"
#include "platform/core/Numbers.h"
#include "platform/gameserver/Client.h"
#include "platform/gameserver/Requests.h"
#include "platform/gameserver/Session.h"

namespace brisvale::multiplayer {

Connector& TransportPart::connector() const {
    return _transport.connector;
}

PlayerManager& TransportPart::players() const {
    return connector().playerManager();
}

GameManager& TransportPart::game() const {
    return connector().gameManager();
}

ConfigManager& TransportPart::config() const {
    return connector().configManager();
}

const gameserver::Session& TransportPart::session() const {
    return _transport.connection.client().session();
}

// Only the request's kind is traced, not its contents. The result is the client's own.
bool TransportPart::send(const gameserver::Frame& request) const {
    trace("sending request: " + request.kind);
    return _transport.connection.client().send(request);
}

void TransportPart::leaveRoomsOf(std::string_view group) const {
    for (const gameserver::Room& room : session().joinedRooms()) {
        if (room.group == group) {
            trace("leaveRoom: " + room.name);
            send(gameserver::request::leaveRoom(room.name));
        }
    }
}

// Converting the number back rejects ids that are not plain integers. "42" gives 42 and matches,
// whereas "042" gives "42" or something else, never "042", so the result is null.
const gameserver::User* TransportPart::findUser(Text userId) const {
    const int number = toInt(userId);
    return std::to_string(number) == userId ? session().findUser(number) : nullptr;
}

// An id that is not a plain integer counts as offline too, because `findUser` returns null for it.
bool TransportPart::isOnline(Text userId) const {
    const bool online = findUser(userId) != nullptr;
    if (!online) {
        trace("user: " + userId + " nicht online, skipping send", TraceManager::DEBUG);
    }
    return online;
}

// Traces from all parts carry the one tag "SFSConnector", so the message itself has to tell them
// apart.
void TransportPart::trace(std::string message, int level) const {
    connector().traceManager().addTrace(std::move(message), "SFSConnector", level);
}

void TransportPart::systemMessage(Text text) const {
    connector().chatManager().addSystemMessage(text);
}

} // namespace brisvale::multiplayer
