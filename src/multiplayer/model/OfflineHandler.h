#pragma once

#include "kit/social/SocialUser.h"
#include "multiplayer/model/Forward.h"
#include "multiplayer/model/ServerTransaction.h"

namespace brisvale::multiplayer {

/// Lets the player go on without a server. Requests that change the player's state are applied at once and queued
/// until the server confirms them; the queue and that state are kept on the device in a personal snapshot, and the
/// settings and catalogue in a game-data snapshot. Only the transport calls it.
class OfflineHandler final {
public:
    /// A damaged snapshot counts as none. It is moved to this store, in case somebody can still make sense of it.
    static constexpr std::string_view DAMAGED_STORE = "hw_damaged_snapshots";

    explicit OfflineHandler(Connector& connector) : _connector(connector) {}

    void addTransaction(ServerTransaction transaction, bool applyNow = false);
    /// Drops the oldest transaction of that id and all before it. False when the queue holds none of that id.
    bool resolveTransaction(std::string_view id = {});
    /// The newest; null when the queue is empty.
    const ServerTransaction* lastTransaction() const { return _queue.empty() ? nullptr : &_queue.back(); }
    /// Oldest first.
    const std::vector<ServerTransaction>& transactions() const { return _queue; }
    /// Applies those that have not been applied yet.
    void handleTransactions();
    void clearTransactionQeue();

    /// Loads the queue and the user settings, and if asked the player and what they own. A given user becomes the
    /// current one. False when there is no snapshot.
    bool loadPersonel(bool withPlayer, const SocialUser& user = {});
    void savePersonel();
    void saveGameData();
    void loadGameData();

    /// Logs in from the snapshots. A guest has no personal one.
    void handleLogin(const SocialUser& user);
    /// Until `SetReady`, the state in memory may be less than what is on the device, and must not overwrite it.
    bool safeToSave() const { return _safeToSave; }
    void setSafeToSave(bool safe) { _safeToSave = safe; }
    void SetReady();
    void reset();

private:
    /// Gives each queued transaction an id of its own.
    void keepIdsApart();
    std::string personalStore() const;
    /// Nothing when the store has no snapshot, or one that is not sound.
    Value readSnapshot(const std::string& storeName, bool (*isSound)(const Value&));
    void trace(std::string message) const;

    Connector& _connector;
    std::vector<ServerTransaction> _queue;
    SocialUser _user;
    bool _safeToSave = false;
};

} // namespace brisvale::multiplayer
