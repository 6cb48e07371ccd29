#pragma once

#include "kit/social/SocialUser.h"
#include "multiplayer/model/Forward.h"
#include "platform/core/Current.h"
#include "platform/core/EventDispatcher.h"

#include <string>

namespace brisvale::multiplayer {

class BuddyManager;
class CashItemManager;
class ChatManager;
class EnergyManager;
class IGame;
class IGameLogic;
class ItemManager;
class PlayerManager;
class ServerManager;
class SFSConnector;

/// How a host wants the framework to behave.
struct ConnectorSwitches {
    /// Every login goes on into the quick-start lobby.
    bool joinChatOnLogin = true;
    /// Every attempt to connect fails at once.
    bool forceOffline = false;
    /// The real-money packages come from the game settings, not from the server's own list.
    bool paymentPackagesInGameSettings = true;
    /// Play goes on without a server, and the connection is tried again every minute. Read once, at construction.
    bool offlineModePossible = false;
};

/// The facade of the multiplayer framework: it owns the managers and the transport, and each of them reaches the
/// others through it. `ConnectionEvent`s are raised here. The host and its logic must outlive it, and it must not be
/// destroyed from inside one of its own calls or events.
class Connector final : public EventDispatcher, public Current<Connector> {
public:
    /// The statuses of the transport.
    static constexpr int WAITING_FOR_CONNECTION_REQUEST = 0;
    static constexpr int MANUAL_DISCONNECT = 1;
    static constexpr int TIMEOUT = 2;
    static constexpr int CONNECTION_FAILED = 3;
    /// Hosts know it by the same number as `CONNECTION_FAILED`.
    static constexpr int CONNECTING = 3;
    static constexpr int CONNECTED = 4;

    Connector(Platform& platform, IGame& game, IGameLogic* logic = nullptr,
              const std::vector<std::string>& extraSettingKeys = {},
              const std::vector<std::string>& userSettingKeys = {}, ConnectorSwitches switches = {});
    ~Connector() override;

    /// Without a user, logs in a guest.
    void connect(const SocialUser& user = {});
    void disconnect();
    void grantXp(int amount, const std::string& reason);
    void joinChat();
    void leaveChat();

    ConnectorSwitches& switches() { return _switches; }
    bool offlineModePossible() const { return _offlineModePossible; }

    ChatManager& chatManager() const { return *_chatManager; }
    PlayerManager& playerManager() const { return *_playerManager; }
    TraceManager& traceManager() const { return *_traceManager; }
    GameManager& gameManager() const { return *_gameManager; }
    ConfigManager& configManager() const { return *_configManager; }
    ItemManager& itemManager() const { return *_itemManager; }
    BuddyManager& buddyManager() const { return *_buddyManager; }
    CashItemManager& cashItemManager() const { return *_cashItemManager; }
    ServerManager& serverManager() const { return *_serverManager; }
    EnergyManager& energyManager() const { return *_energyManager; }
    ServerInterface& serverConnector() const;
    /// The same transport, with what it offers beyond the contract.
    SFSConnector& transport() const { return *_transport; }

    // For the framework

    IGame& gameInst() const { return _game; }
    Platform& platform() const { return _platform; }

private:
    Platform& _platform;
    IGame& _game;
    ConnectorSwitches _switches;
    bool _offlineModePossible;
    // Built in this order: later parts use earlier ones while they are being built.
    std::unique_ptr<ChatManager> _chatManager;
    std::unique_ptr<PlayerManager> _playerManager;
    std::unique_ptr<TraceManager> _traceManager;
    std::unique_ptr<GameManager> _gameManager;
    std::unique_ptr<ConfigManager> _configManager;
    std::unique_ptr<ItemManager> _itemManager;
    std::unique_ptr<BuddyManager> _buddyManager;
    std::unique_ptr<CashItemManager> _cashItemManager;
    std::unique_ptr<ServerManager> _serverManager;
    std::unique_ptr<SFSConnector> _transport;
    std::unique_ptr<EnergyManager> _energyManager;
    Handle _relayLoss;
};

} // namespace brisvale::multiplayer
