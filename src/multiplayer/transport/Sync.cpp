#include "multiplayer/transport/Sync.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/OfflineHandler.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/transport/Transport.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <fmt/core.h>

#include <utility>

namespace brisvale::multiplayer {
namespace {

double timeOf(std::string_view transactionId) {
    return toNumber(transactionId.substr(0, transactionId.find('@')));
}

} // namespace

void Sync::begin() {
    _inProgress = true;
    _held = {};
    _replaying = false;
}

bool Sync::defersRequests() const {
    // Without offline play, there is nowhere else to keep a request. With it, a request waits for a state to be
    // loaded that it can be applied to, and while the queue is sent, for the server's state that it builds on.
    return _inProgress && (!_transport.offline || !_transport.offline->safeToSave() || _replaying);
}

void Sync::onPush(const Holdings& push) {
    if (_inProgress) {
        _held.items = push.items ? push.items : _held.items;
        _held.softCurrency = push.softCurrency ? push.softCurrency : _held.softCurrency;
        _held.hardCurrency = push.hardCurrency ? push.hardCurrency : _held.hardCurrency;
    } else if (!_transport.offline) {
        // With offline play, the request behind this push has been applied locally already.
        apply(push);
    }
}

void Sync::applyHeldPushes() {
    if (!_inProgress) {
        apply(std::exchange(_held, {}));
    }
}

void Sync::apply(const Holdings& holdings) {
    ItemManager& items = connector().itemManager();
    if (holdings.items) {
        for (const gameserver::TypedObject& item : *holdings.items) {
            items.addUserItem(item.getInt("itemId"), item.getInt("amount"));
        }
    }
    if (holdings.softCurrency) {
        items.setSoftCurrency(*holdings.softCurrency);
    }
    if (holdings.hardCurrency) {
        items.setHardCurrency(*holdings.hardCurrency);
    }
}

void Sync::onTransactionId(Text id) {
    trace("recieved id: " + id);
    if (ServerTransaction::deviceOf(id) == connector().gameInst().deviceId()) {
        _transport.requests.makeIdsAfter(ServerTransaction::timeOf(id));
    }
    if (!_transport.offline) {
        _inProgress = false;
        applyHeldPushes();
        _transport.requests.resumeDeferred();
    } else if (_replaying) {
        _lastReplayed = id;
    } else if (_inProgress) {
        decide(id);
    } else if (id.empty()) {
        takeServerState();
    } else {
        _transport.offline->resolveTransaction(id);
    }
}

void Sync::decide(Text serverId) {
    OfflineHandler& offline = *_transport.offline;
    // Also when the server knows of no transaction: this names the snapshot, and finds what was played offline.
    if (!offline.loadPersonel(/*withPlayer=*/false, _transport.connection.user())) {
        trace("no local data: no sync needed");
        takeServerState();
        return;
    }
    // The server holds nothing of ours that is still queued when it has no transaction at all, or when its last one
    // is in the queue, its confirmation lost on the way. Then the rest is all that it lacks.
    const bool serverLacksOnlyTheQueue = serverId.empty() || offline.resolveTransaction(serverId);
    const ServerTransaction* last = offline.lastTransaction();
    if (last == nullptr) {
        takeServerState();
    } else if (serverLacksOnlyTheQueue) {
        replayQueue();
    } else if (ServerTransaction::deviceOf(serverId) != connector().gameInst().deviceId()) {
        askHost(serverId, last->transactionId());
    } else {
        trace("same device and transactions left, just syncing up");
        sync(/*useServer=*/false);
    }
}

void Sync::replayQueue() {
    // An upload would put what was played here in place of the server's state, such as a new account's opening
    // balance. Sent again as they were made, the transactions are added to it, points and settings included.
    trace("the server lacks only our queued transactions: sending them");
    _replaying = true;
    _lastReplayed.clear();
    for (const ServerTransaction& transaction : std::vector(_transport.offline->transactions())) {
        _transport.requests.plain(transaction.requestName(), transaction.params());
    }
    // Its answer comes after the server's word on each of them, whether it confirms one or not: a command that it
    // does not know, or refuses without a word, cannot hold up the login.
    _transport.requests.getUserSettings();
}

void Sync::onUserSettings() {
    if (_replaying) {
        endReplay();
    }
}

void Sync::endReplay() {
    // The queue has stayed whole until now, so that a snapshot written meanwhile still holds the id that the server
    // names at the next login. What comes after the last id that it named, it has not taken, and never will.
    _replaying = false;
    OfflineHandler& offline = *_transport.offline;
    offline.resolveTransaction(_lastReplayed);
    for (const ServerTransaction& transaction : offline.transactions()) {
        log::warning("the game server did not take the queued {} of {}, and it is given up", transaction.requestName(),
                     transaction.transactionId());
        trace(fmt::format("not confirmed, given up: {} {}", transaction.requestName(), transaction.transactionId()));
    }
    offline.clearTransactionQeue();
    // The pushes held since the login carry the server's state with every transaction of the queue in it that it took.
    adoptServerState();
}

void Sync::askHost(Text serverId, Text clientId) {
    trace("different device and we have local transactions");
    const Value times = Value::Record{{"serverTime", timeOf(serverId)}, {"clientTime", timeOf(clientId)}};
    ServerEvent(ServerEvent::SYNC_NEEDED, times).dispatchOn(_transport.events);
}

void Sync::takeServerState() {
    adoptServerState();
    _transport.requests.getUserSettings();
}

void Sync::adoptServerState() {
    _inProgress = false;
    // The server lists only what it knows of, so what was bought offline would stay, its price refunded.
    if (_held.items) {
        connector().itemManager().reset();
    }
    // At once, so that what the player does before the user settings arrive builds on the server's state.
    applyHeldPushes();
    _transport.requests.resumeDeferred();
}

void Sync::sync(bool useServer) {
    _inProgress = false;
    _replaying = false;
    trace(fmt::format("sync called: {}", useServer));
    if (!_transport.offline) {
        return;
    }
    OfflineHandler& offline = *_transport.offline;
    if (useServer) {
        offline.clearTransactionQeue();
        takeServerState();
        offline.SetReady();
        return;
    }
    _held = {};
    restoreLocalState();
    offline.clearTransactionQeue();
    trace("we will upload the current local state to server");
    _transport.requests.uploadClientData();
    offline.SetReady();
    _transport.requests.resumeDeferred();
    // The device's settings stand in for the server's, and the login ends as it does with those.
    config().setUserSettingsReceived(true);
    _transport.replies.reportUserSettings();
}

void Sync::restoreLocalState() {
    const PlayerPtr live = players().GetMe();
    _transport.offline->loadPersonel(/*withPlayer=*/true);
    if (!live || !players().GetMe()) {
        return;
    }
    // The snapshot's player is of an earlier session, and the server knows us by the ids of this one.
    Value restored = players().GetMe()->serializedData();
    restored.set("_userId", live->userId());
    restored.set("_sfsName", live->sfsName());
    players().SetMe(Player::getPlayerFromRawData(restored));
    players().GetMe()->setDatabaseId(live->UID());
}

} // namespace brisvale::multiplayer
