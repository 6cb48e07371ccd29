#pragma once

#include "multiplayer/transport/TransportPart.h"

namespace brisvale::gameserver {
struct ChatMessage;
}

namespace brisvale::multiplayer {

/// Public and private chat, and the word of administrators, between the server and the `ChatManager`.
class Chat final : public TransportPart {
public:
    using TransportPart::TransportPart;

    void attach(gameserver::Session& session, Handles& listeners);
    void sendPublic(Text text);
    void sendPrivate(Text text, Text receiverId);
    void onPrivateMessage(const gameserver::ChatMessage& message);

private:
    void onPublicMessage(const gameserver::ChatMessage& message);
};

} // namespace brisvale::multiplayer
