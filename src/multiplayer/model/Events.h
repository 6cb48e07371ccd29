#pragma once

#include "multiplayer/model/Event.h"
#include "multiplayer/model/Forward.h"
#include "platform/core/Value.h"

#include <string>
#include <variant>

namespace brisvale::multiplayer {

class Message;
struct CashItem;
struct Trace;

/// A player has changed, or has reached a new level.
class PlayerEvent final : public Event<PlayerEvent> {
public:
    /// On a `Player`.
    static constexpr Type UPDATED{"updated"};
    /// On the `PlayerManager`.
    static constexpr Type LEVEL_UP{"levelUp"};

    using Event::Event;
};

/// Raised on the `Connector` when no offline play takes over.
class ConnectionEvent final : public Event<ConnectionEvent> {
public:
    static constexpr Type CONNECTION_FAILED{"connectionFailed"};
    static constexpr Type CONNECTION_LOST{"connectionLost"};
    static constexpr int REASON_OTHER = 1;
    static constexpr int REASON_IDLE = 2;

    ConnectionEvent(Type type, std::string errorText, int reasonId = REASON_OTHER, bool bubbles = false,
                    bool cancelable = false)
        : Event(type, bubbles, cancelable), _errorText(std::move(errorText)), _reasonId(reasonId) {}

    const std::string& errorText() const { return _errorText; }
    int reasonId() const { return _reasonId; }

private:
    std::string _errorText;
    int _reasonId;
};

/// An answer of the server's extension, raised on the transport.
class ExtensionResponseEvent final : public Event<ExtensionResponseEvent> {
public:
    static constexpr Type USER_DATA_RECEIVED{"userDataReceived"};
    /// Then also on the `ConfigManager`.
    static constexpr Type GAME_SETTINGS_RECEIVED{"gameSettingsReceived"};
    static constexpr Type VERSION_TO_LOW{"versionToLow"};
    static constexpr Type USER_SETTINGS_RECEIVED{"userSettingsReceived"};
    static constexpr Type DAILY_BONUS_STATUS_RECEIVED{"dailyBonusStatusreceived"};
    static constexpr Type CLAIM_DAILY_BONUS_RESPONSE{"claimDailyBonusResponse"};
    /// Carries the `EnergyData`.
    static constexpr Type ENERGY_UPDATE_RECEIVED{"energyUpdateReceived"};
    /// On the `CashItemManager` only; carries its packages.
    static constexpr Type CASH_ITEMS_RECEIVED{"cashItemsReceived"};

    /// A record or a list, but for the two types that say otherwise.
    using Params = std::variant<Value, const EnergyData*, const std::vector<CashItem>*>;

    explicit ExtensionResponseEvent(Type type, Params params = Value(Value::List{}), bool bubbles = false,
                                    bool cancelable = false)
        : Event(type, bubbles, cancelable), _params(std::move(params)) {}

    const Params& params() const { return _params; }

private:
    Params _params;
};

/// News of the lobbies, the match-making room and the state of the connection.
class ServerEvent final : public Event<ServerEvent> {
public:
    // On the `ServerManager`
    static constexpr Type NEW_SERVERLIST{"newServerList"};
    static constexpr Type SERVER_CHANGED{"serverChanged"};
    static constexpr Type MATCHMAKEROOMID_UPDATE{"matchmakeroomidUpdate"};
    static constexpr Type MATCHMAKEROOM_JOINED{"matchmakeroomJoined"};
    static constexpr Type MATCHMAKEROOM_LEFT{"matchmakeroomLeft"};
    // On a `Server`
    static constexpr Type SERVER_UPDATED{"serverUpdated"};
    // On the transport
    static constexpr Type CONNECTED{"connected"};
    static constexpr Type LOGGEDOUT{"loggedout"};
    static constexpr Type RECONNECT{"reconnect"};
    /// Carries "serverTime" and "clientTime", and waits for `ServerInterface::sync`.
    static constexpr Type SYNC_NEEDED{"syncNeeded"};
    static constexpr Type OFFLINE{"offline"};
    static constexpr Type ONLINE{"online"};
    static constexpr Type ACCOUNT_TRANSFER_FAILED{"account_transfer_failed"};
    /// Never raised: a transfer that succeeds reconnects instead.
    static constexpr Type ACCOUNT_TRANSFER_SUCCEEDED{"account_transfer_succeeded"};

    explicit ServerEvent(Type type, Value params = {}, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _params(std::move(params)) {}

    const Value& params() const { return _params; }

private:
    Value _params;
};

/// Raised on the `PlayerManager`.
class PlayerListEvent final : public Event<PlayerListEvent> {
public:
    static constexpr Type NEW_PLAYERLIST{"newPlayerList"};
    static constexpr Type PLAYER_JOINED{"playerJoined"};
    static constexpr Type PLAYER_LEFT{"playerLeft"};
    /// Never raised.
    static constexpr Type PLAYER_UPDATED{"playerUpdated"};

    PlayerListEvent(Type type, Players players, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _players(std::move(players)) {}

    const Players& players() const { return _players; }

private:
    Players _players;
};

/// Raised on the `GameManager`.
class GameEvent final : public Event<GameEvent> {
public:
    /// Never raised: the host hears of a start through `IGame`.
    static constexpr Type GAME_STARTED{"gameStarted"};
    static constexpr Type STATE_CHANGED{"stateChanged"};
    static constexpr Type OPPONENT_LEFT{"oppLeft"};
    static constexpr Type PLAY_AGAIN{"playAgain"};
    /// Nobody was found: the host should start a match against a bot.
    static constexpr Type MATCHMAKING_FAILED{"matchmakingFailed"};

    using Event::Event;
};

/// Raised on the `TraceManager`, which owns the record.
class TraceEvent final : public Event<TraceEvent> {
public:
    static constexpr Type NEW_TRACE{"newTrace"};

    TraceEvent(Type type, const Trace& trace, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _trace(&trace) {}

    const Trace& pTrace() const { return *_trace; }

private:
    const Trace* _trace;
};

/// Raised on the `ChatManager`.
class ChatEvent final : public Event<ChatEvent> {
public:
    static constexpr Type SYSTEM_MESSAGE{"systemMessage"};
    static constexpr Type PUBLIC_MESSAGE{"publicMessage"};
    static constexpr Type PRIVATE_MESSAGE{"privateMessage"};
    static constexpr Type ADMIN_MESSAGE{"adminMessage"};

    ChatEvent(Type type, std::shared_ptr<const Message> message, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _message(std::move(message)) {}

    const std::shared_ptr<const Message>& message() const { return _message; }

private:
    std::shared_ptr<const Message> _message;
};

/// Raised on the `BuddyManager`.
class BuddyListEvent final : public Event<BuddyListEvent> {
public:
    static constexpr Type NEW_BUDDYLIST{"newBuddyList"};
    static constexpr Type BUDDY_ADDED{"buddyAdded"};
    static constexpr Type BUDDY_REMOVED{"buddyRemoved"};
    /// On a `Buddy`, without a list.
    static constexpr Type BUDDY_UPDATED{"buddyUpdated"};

    explicit BuddyListEvent(Type type, std::vector<BuddyPtr> buddies = {}, bool bubbles = false,
                            bool cancelable = false)
        : Event(type, bubbles, cancelable), _buddies(std::move(buddies)) {}

    const std::vector<BuddyPtr>& buddies() const { return _buddies; }

private:
    std::vector<BuddyPtr> _buddies;
};

/// Raised on the `ItemManager`.
class ShopEvent final : public Event<ShopEvent> {
public:
    static constexpr Type UPDATED{"updated"};
    /// Carries the server's "errorCode", or the "itemId" that offline play refused.
    static constexpr Type ERROR{"error"};
    /// Carries "itemId".
    static constexpr Type TRANSACTION_SUCCESSFUL{"transactionSucessful"};
    static constexpr Type CURRENCY_AMOUNT_CHANGED{"currencyAmountChanged"};

    explicit ShopEvent(Type type, Value params = {}, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _params(std::move(params)) {}

    const Value& params() const { return _params; }

private:
    Value _params;
};

} // namespace brisvale::multiplayer
