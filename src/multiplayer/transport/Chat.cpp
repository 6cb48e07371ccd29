/*
 * Carries chat between the session and the ChatManager, and turns senders into players on the way
 * in. Public messages and those of administrators and moderators are connected in attach, while
 * private ones enter through the public onPrivateMessage. Outgoing messages carry a small data
 * object, ingame or targetId, which the receiving methods read back.
 */
#include "multiplayer/transport/Chat.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/ChatManager.h"
#include "multiplayer/model/DataTools.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/transport/Transport.h"
#include "platform/core/Numbers.h"
#include "platform/gameserver/Requests.h"
#include "platform/gameserver/Session.h"

namespace brisvale::multiplayer {

using gameserver::ChatMessage;

void Chat::attach(gameserver::Session& session, Handles& listeners) {
    const auto announce = [this](Text text) { connector().chatManager().announceAdminMessage(text); };
    listeners += session.adminMessage.connect(announce);
    listeners += session.moderatorMessage.connect(announce);
    listeners += session.publicMessage.connect([this](const ChatMessage& message) { onPublicMessage(message); });
}

void Chat::sendPublic(Text text) {
    // A current game room takes precedence; without one the text goes to the lobby. The flag tells
    // receivers which of the two it was.
    const bool ingame = !_transport.rooms.current().empty();
    const std::string& room = ingame ? _transport.rooms.current() : _transport.lobbies.current();
    send(gameserver::request::publicMessage(room, text, {{"ingame", ingame}}));
}

void Chat::sendPrivate(Text text, Text receiverId) {
    // A text for a receiver who is not online is dropped silently.
    if (isOnline(receiverId)) {
        const int receiver = toInt(receiverId);
        send(gameserver::request::privateMessage(receiver, text, {{"targetId", receiver}}));
    }
}

void Chat::onPublicMessage(const ChatMessage& message) {
    PlayerPtr sender = players().GetPlayerBySFSName(message.sender.name);
    // A sender the player manager does not know is built from the session's user, or failing that
    // from the user in the message, so the text is still shown.
    if (!sender) {
        const gameserver::User* known = session().findUser(message.sender.id);
        sender = DataTools::playerOf(known != nullptr ? *known : message.sender);
    }
    connector().chatManager().addPublicMessage(message.text, sender, message.data.getBool("ingame"));
}

// A whisper sent to player 17 comes back with targetId 17, which is looked up as the text 17 to
// find the target.
void Chat::onPrivateMessage(const ChatMessage& message) {
    const PlayerPtr sender = players().GetPlayerBySFSName(message.sender.name);
    // Only what we sent ourselves comes back to us for somebody else: any other whisper is for us, whoever its sender
    // claims it is for.
    const PlayerPtr target = message.sender.me
                                 ? players().GetPlayerById(std::to_string(message.data.getInt("targetId")))
                                 : players().GetMe();
    // Unlike public messages, a whisper is dropped with a trace if either side is unknown.
    if (sender && target) {
        connector().chatManager().addPrivateMessage(message.text, sender, target);
    } else {
        trace("one of whisper users not found");
    }
}

} // namespace brisvale::multiplayer
