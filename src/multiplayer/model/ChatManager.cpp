/*
 * Passes outgoing chat to the server connector and records what the transport reports back.
 * Sending adds nothing to the history; only the `add` methods do. Each of them files a message
 * under its own kind and in the common list, and then announces it.
 */
#include "multiplayer/model/ChatManager.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/ServerInterface.h"
#include "platform/Platform.h"
#include "platform/core/Scheduler.h"

namespace brisvale::multiplayer {

void ChatManager::sendPublicChatMessage(const std::string& text) {
    _connector.serverConnector().sendPublicChatMessage(text);
}

void ChatManager::sendPrivateChatMessage(const std::string& text, const std::string& targetId) {
    _connector.serverConnector().sendPrivateChatMessage(text, targetId);
}

void ChatManager::addSystemMessage(const std::string& text) {
    // `emplace_back` returns the new element, so both histories share one message object. The
    // common list therefore keeps the order of arrival across all kinds.
    _allMessages.push_back(_systemMessages.emplace_back(std::make_shared<SystemMessage>(text, now())));
    // Raised after both lists have grown, so a listener that reads the history finds the new line
    // in it.
    ChatEvent(ChatEvent::SYSTEM_MESSAGE, _allMessages.back()).dispatchOn(*this);
}

void ChatManager::addPublicMessage(const std::string& text, const PlayerPtr& sender, bool ingame) {
    _allMessages.push_back(_publicMessages.emplace_back(std::make_shared<PublicMessage>(text, sender, ingame, now())));
    ChatEvent(ChatEvent::PUBLIC_MESSAGE, _allMessages.back()).dispatchOn(*this);
}

void ChatManager::addPrivateMessage(const std::string& text, const PlayerPtr& sender, const PlayerPtr& target) {
    _allMessages.push_back(
        _privateMessages.emplace_back(std::make_shared<PrivateMessage>(text, sender, target, now())));
    ChatEvent(ChatEvent::PRIVATE_MESSAGE, _allMessages.back()).dispatchOn(*this);
}

void ChatManager::announceAdminMessage(const std::string& text) {
    ChatEvent(ChatEvent::ADMIN_MESSAGE, std::make_shared<Message>(text, now())).dispatchOn(*this);
}

// Milliseconds since the epoch, from the same scheduler clock that `EnergyData` uses.
std::int64_t ChatManager::now() const {
    return _connector.platform().scheduler.epochMs();
}

} // namespace brisvale::multiplayer
