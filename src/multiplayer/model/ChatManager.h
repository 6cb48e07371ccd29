#pragma once

#include "multiplayer/model/Messages.h"
#include "platform/core/EventDispatcher.h"

namespace brisvale::multiplayer {

/// Sends chat and keeps its history, announcing each line as a `ChatEvent`.
class ChatManager final : public EventDispatcher {
public:
    template <typename Kind>
    using History = std::vector<std::shared_ptr<const Kind>>;

    explicit ChatManager(Connector& connector) : _connector(connector) {}

    /// To the game room while in one, else to the lobby.
    void sendPublicChatMessage(const std::string& text);
    void sendPrivateChatMessage(const std::string& text, const std::string& targetId);

    const History<SystemMessage>& systemMessages() const { return _systemMessages; }
    const History<PublicMessage>& publicMessages() const { return _publicMessages; }
    const History<PrivateMessage>& privateMessages() const { return _privateMessages; }
    const History<Message>& allMessages() const { return _allMessages; }

    // For the transport

    void addSystemMessage(const std::string& text);
    void addPublicMessage(const std::string& text, const PlayerPtr& sender, bool ingame);
    void addPrivateMessage(const std::string& text, const PlayerPtr& sender, const PlayerPtr& target);
    /// Announced, but not kept.
    void announceAdminMessage(const std::string& text);

private:
    std::int64_t now() const;

    Connector& _connector;
    History<SystemMessage> _systemMessages;
    History<PublicMessage> _publicMessages;
    History<PrivateMessage> _privateMessages;
    History<Message> _allMessages;
};

} // namespace brisvale::multiplayer
