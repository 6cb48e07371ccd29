/*
 * Carries match messages between two players as private messages of the game server. The sending
 * methods pack their values under a "type" key, and onMessage() reads that key to pass the content
 * on to the game manager. Training requests are taken from any other user, the rest only from the
 * opponent in the current room.
 */
#include "multiplayer/transport/PeerMessages.h"

#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/GameObject.h"
#include "multiplayer/transport/Transport.h"
#include "platform/core/Numbers.h"
#include "platform/gameserver/Requests.h"
#include "platform/gameserver/Session.h"

namespace brisvale::multiplayer {

using gameserver::TypedObject;

void PeerMessages::gameCommand(Text receiverId, const GameObject& command) {
    postIfOnline("gameCommand", receiverId, {{"data", command.sfsObject()}});
}

void PeerMessages::gameStatusUpdate(Text receiverId, const GameObject& status) {
    postIfOnline("statusUpdate", receiverId, {{"data", status.sfsObject()}});
}

void PeerMessages::gameEnded(Text receiverId, Text winnerId) {
    postIfOnline("gameEnded", receiverId, {{"winner", winnerId}});
}

void PeerMessages::playAgain(Text receiverId) {
    postIfOnline("playAgain", receiverId, {});
}

void PeerMessages::sendSurrender(Text receiverId) {
    postIfOnline("surrender", receiverId, {});
}

// This is sent without the online check that guards the match messages.
void PeerMessages::requestTrainingsMatch(Text challengerId, Text receiverId) {
    post("trainingsRequest", receiverId, {{"challenger", challengerId}});
}

void PeerMessages::sendXPGranted(Text receiverId, int amount, Text reasonId) {
    post("xpGranted", receiverId, {{"reasonId", reasonId}, {"amount", amount}});
}

void PeerMessages::post(std::string_view type, Text receiverId, TypedObject data) {
    // The type is put into the data too, because onMessage() reads it from there.
    data.put("type", type);
    send(gameserver::request::privateMessage(toInt(receiverId), type, std::move(data)));
}

void PeerMessages::postIfOnline(std::string_view type, Text receiverId, TypedObject data) {
    // A message to an absent receiver is dropped silently; it is neither queued nor reported to
    // the caller.
    if (isOnline(receiverId)) {
        post(type, receiverId, std::move(data));
    }
}

void PeerMessages::onMessage(const gameserver::ChatMessage& message) {
    // Our own messages are skipped, so that we do not act on them as if a peer had sent them.
    if (message.sender.me) {
        return;
    }
    const std::string senderId = std::to_string(message.sender.id);
    const std::string& type = message.data.getText("type");
    trace("protocol message: " + senderId + " -> " + type);
    if (type == "trainingsRequest") {
        // The challenger is taken from the message's sender, not from the "challenger" value in
        // its data.
        game().recivedTrainingsRequest(senderId);
    } else if (_transport.rooms.isOpponent(message.sender.id)) {
        // Anybody can send us a private message, but only the opponent has a say in our match.
        onMatchMessage(type, senderId, message.data);
    }
}

void PeerMessages::onMatchMessage(Text type, Text senderId, const TypedObject& data) {
    const auto content = data.findObject("data");
    // Commands and status updates need the nested object, so this check comes first and the
    // branches below can build a GameObject from it. The other types do without: "gameEnded" reads
    // its winner directly, and a type not listed here is ignored.
    if ((type == "gameCommand" || type == "statusUpdate") && !content) {
        trace("ignoring a message that lacks \"data\"");
    } else if (type == "gameCommand") {
        game().gameCommandReceived(senderId, GameObject(content));
    } else if (type == "statusUpdate") {
        game().gameStatusReceived(GameObject(content));
    } else if (type == "gameEnded") {
        game().gameEndedReceived(data.getText("winner"));
    } else if (type == "playAgain") {
        game().playAgainReceived();
    } else if (type == "surrender") {
        game().surrenderReceived();
    }
}

} // namespace brisvale::multiplayer
