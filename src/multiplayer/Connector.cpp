/*
 * Builds the managers and the transport, wires the loss of the connection to the host game and
 * passes the host's calls on. Connecting and disconnecting first bring the managers back to a
 * fresh state and then turn to the transport, which does the actual work. Experience and chat
 * calls go straight to the transport and change nothing here.
 */
#include "multiplayer/Connector.h"

#include "multiplayer/model/BuddyManager.h"
#include "multiplayer/model/CashItemManager.h"
#include "multiplayer/model/ChatManager.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/EnergyManager.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerManager.h"
#include "multiplayer/model/TraceManager.h"
#include "multiplayer/transport/SFSConnector.h"
#include "platform/Platform.h"

namespace brisvale::multiplayer {

Connector::Connector(Platform& platform, IGame& game, IGameLogic* logic,
                     const std::vector<std::string>& extraSettingKeys, const std::vector<std::string>& userSettingKeys,
                     ConnectorSwitches switches)
    : _platform(platform),
      _game(game),
      _switches(switches),
      _offlineModePossible(switches.offlineModePossible),
      _chatManager(std::make_unique<ChatManager>(*this)),
      _playerManager(std::make_unique<PlayerManager>(*this)),
      _traceManager(std::make_unique<TraceManager>(platform.scheduler)),
      _gameManager(std::make_unique<GameManager>(*this)),
      _configManager(std::make_unique<ConfigManager>(*_traceManager, extraSettingKeys, userSettingKeys)),
      _itemManager(std::make_unique<ItemManager>(*this)),
      _buddyManager(std::make_unique<BuddyManager>()),
      _cashItemManager(std::make_unique<CashItemManager>(*_configManager)),
      _serverManager(std::make_unique<ServerManager>(*this)),
      _transport(std::make_unique<SFSConnector>(*this)),
      _energyManager(std::make_unique<EnergyManager>(*this)) {
    _gameManager->setGameLogicImplementation(logic);
    // The connector listens to its own event, so a loss raised on it by any part reaches the host
    // with its error text.
    _relayLoss = on(ConnectionEvent::CONNECTION_LOST,
                    [this](const ConnectionEvent& event) { _game.disconnect(event.errorText()); });
}

// Defined here, where the managers are complete types, as the `unique_ptr` members need for
// deleting them.
Connector::~Connector() = default;

ServerInterface& Connector::serverConnector() const {
    return *_transport;
}

void Connector::connect(const SocialUser& user) {
    // The resets come before the transport starts, so that they cannot wipe out what the new
    // connection brings in. Items are left alone here; only `disconnect` resets them.
    _playerManager->reset();
    _gameManager->reset(/*connecting=*/true);
    _serverManager->reset();
    _transport->connect(user);
}

void Connector::disconnect() {
    _gameManager->reset(/*connecting=*/true);
    _playerManager->reset();
    _serverManager->reset();
    _itemManager->reset();
    _transport->disconnect();
}

void Connector::grantXp(int amount, const std::string& reason) {
    _transport->informServerXPGranted(amount, reason);
}

void Connector::joinChat() {
    _transport->joinChat();
}

void Connector::leaveChat() {
    _transport->leaveChat();
}

} // namespace brisvale::multiplayer
