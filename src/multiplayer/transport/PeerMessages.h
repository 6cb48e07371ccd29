/*
 * Declares the part that exchanges typed private messages between two players' clients.
 * `SFSConnector` forwards the outgoing calls here, and `Transport::attach` passes an incoming
 * message to `onMessage` only if its data has a "type"; the others go to the chat part.
 */
#pragma once

#include "multiplayer/transport/TransportPart.h"

namespace brisvale::gameserver {
// A forward declaration is enough, since the message is only taken by reference here.
struct ChatMessage;
}

namespace brisvale::multiplayer {

/// What two players' clients say to each other: private messages whose data has a "type".
class PeerMessages final : public TransportPart {
public:
    using TransportPart::TransportPart;

    void gameCommand(Text receiverId, const GameObject& command);
    void gameStatusUpdate(Text receiverId, const GameObject& status);
    void gameEnded(Text receiverId, Text winnerId);
    void playAgain(Text receiverId);
    void sendSurrender(Text receiverId);
    void requestTrainingsMatch(Text challengerId, Text receiverId);
    void sendXPGranted(Text receiverId, int amount, Text reasonId);

    void onMessage(const gameserver::ChatMessage& message);

private:
    void onMatchMessage(Text type, Text senderId, const gameserver::TypedObject& data);
    void post(std::string_view type, Text receiverId, gameserver::TypedObject data);
    void postIfOnline(std::string_view type, Text receiverId, gameserver::TypedObject data);
};

} // namespace brisvale::multiplayer
