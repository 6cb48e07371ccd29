/*
 * Builds the transport's shared state and routes a session's signals to its parts. Some parts
 * attach their own listeners first; the signals that concern several parts are then connected here
 * and split by room group or by message content.
 */
#include "multiplayer/transport/Transport.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/OfflineHandler.h"
#include "platform/gameserver/Session.h"

namespace brisvale::multiplayer {

using gameserver::ChatMessage;
using gameserver::Room;
using gameserver::User;

// Whether offline play is possible is asked once, here, and `offline` stays null for good if it is
// not. The parts are declared after these members and so are built after them.
Transport::Transport(Connector& owner, ServerInterface& facade)
    : connector(owner),
      events(facade),
      offline(owner.offlineModePossible() ? std::make_unique<OfflineHandler>(owner) : nullptr) {}

Transport::~Transport() = default;

void Transport::attach(gameserver::Session& session, Handles& listeners) {
    lobbies.attach(session, listeners);
    matchmaking.attach(session, listeners);
    rooms.attach(session, listeners);
    chat.attach(session, listeners);
    buddies.attach(session, listeners);

    // The listeners capture `this`, so their handles must be released before this object is
    // destroyed.
    listeners += session.extensionResponse.connect(
        [this](const std::string& command, const gameserver::TypedObject& params) { replies.handle(command, params); });
    listeners += session.roomJoined.connect([this](const Room& room) { onJoin(room); });
    // Rooms of other groups, matchmaking included, are ignored on entry, though a departure from a
    // matchmaking room is passed on below.
    listeners += session.userEntered.connect([this](const Room& room, const User& user) {
        if (room.group == LOBBY_GROUP) {
            lobbies.onUserEntered(user);
        } else if (room.group == GAME_GROUP) {
            rooms.onUserEntered(room, user);
        }
    });
    listeners += session.userLeft.connect([this](const Room& room, const User& user) {
        if (room.group == LOBBY_GROUP) {
            lobbies.onUserLeft(user);
        } else if (room.group == GAME_GROUP) {
            rooms.onUserLeft(room, user);
        } else if (room.group == MATCHMAKING_GROUP) {
            matchmaking.onUserLeft(room, user);
        }
    });
    listeners += session.privateMessage.connect([this](const ChatMessage& message) {
        if (message.data.has("type")) {
            peers.onMessage(message);
        } else {
            chat.onPrivateMessage(message);
        }
    });
}

void Transport::onJoin(const Room& room) {
    // Must come first: a room that is left again at once must not reach a part as joined.
    if (rooms.leaveIfMisled(room)) {
        return;
    }
    if (room.group == LOBBY_GROUP) {
        lobbies.onJoined(room);
    } else if (room.group == GAME_GROUP) {
        rooms.onJoined(room);
    } else if (room.group == MATCHMAKING_GROUP) {
        matchmaking.onJoined(room);
    }
}

} // namespace brisvale::multiplayer
