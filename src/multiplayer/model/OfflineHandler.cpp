/*
 * Keeps the player's state and unconfirmed transactions in local snapshots, so that play can go on
 * without a server. Requests are queued, applied through applyLocally(), and dropped when they or
 * a later one are confirmed. savePersonel() writes the queue, settings, player and items as one
 * snapshot, but only while _safeToSave is set. An offline login loads the shared game data, then
 * the personal snapshot, tells the host, and calls SetReady(), which allows saving. Snapshots are
 * checked on reading, and the loading code relies on that check.
 */
#include "multiplayer/model/OfflineHandler.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/LocalEffects.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerInterface.h"
#include "multiplayer/model/TraceManager.h"
#include "platform/Platform.h"
#include "platform/core/Digests.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/gameserver/GameData.h"
#include "platform/gameserver/Wire.h"
#include "platform/storage/Storage.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <set>

namespace brisvale::multiplayer {
namespace {

constexpr const char* GAME_DATA_STORE = "hw_snapshot";
constexpr const char* SNAPSHOT_KEY = "snapShot";

Value toRecord(const ConfigManager::Map& settings) {
    return Value::Record(settings.begin(), settings.end());
}

// Null values are dropped and the others become text. Without a personal snapshot the record is
// null, and the map comes out empty.
ConfigManager::Map toMap(const Value& record) {
    ConfigManager::Map settings;
    for (const auto& [key, value] : record.asRecord()) {
        if (!value.isNull()) {
            settings[key] = value.asText();
        }
    }
    return settings;
}

// Tries to decode the entries and stops at the first failure. An empty list passes, while a value
// that is not a list fails.
template <typename Read>
bool allReadable(const Value& list, Read read) {
    return list.isList() &&
           std::ranges::all_of(list.asList(), [&](const Value& entry) { return read(entry.asBytes()).has_value(); });
}

// loadPersonel() dereferences the decoded transactions without a test of its own, so it depends on
// the check made here.
bool isPersonalSnapshot(const Value& snapshot) {
    const Value& owned = snapshot["userItems"];
    return allReadable(snapshot["transactions"], ServerTransaction::fromBytes) && snapshot["settings"].isRecord() &&
           snapshot["player"].isRecord() && owned["userItems"].isList() && owned["softCurrency"].isNumber() &&
           owned["hardCurrency"].isNumber();
}

bool isGameDataSnapshot(const Value& snapshot) {
    return snapshot["settings"].isRecord() && allReadable(snapshot["shopItems"]["items"], gameserver::fromBinary);
}

// Builds the form that saveGameData() writes, so loadGameData() can treat shipped and stored data
// alike.
Value builtInGameData(const Files& files) {
    const auto data = gameserver::GameData::shipped(files);
    Value::List items;
    for (const gameserver::TypedObject& item : data.shopItems) {
        items.emplace_back(Value::Bytes{gameserver::toBinary(item)});
    }
    return Value::Record{{"settings", toRecord(data.settings)}, {"shopItems", Value::Record{{"items", items}}}};
}

} // namespace

void OfflineHandler::addTransaction(ServerTransaction transaction, bool applyNow) {
    trace(fmt::format("offlineHandler: transaction added : {} / {}", transaction.requestName(), applyNow));
    if (applyNow) {
        // Set before the copy goes into the queue, so handleTransactions() will not apply it a
        // second time.
        transaction.setClientHandled(true);
    }
    // Queued before it is applied: a listener may add the next, and the queue must keep the order of sending.
    _queue.push_back(transaction);
    if (applyNow) {
        // Works on the parameter and not on the queued copy, which a listener could move or remove
        // by changing the queue.
        applyLocally(_connector, transaction);
    }
    savePersonel();
}

bool OfflineHandler::resolveTransaction(std::string_view id) {
    const auto confirmed = std::ranges::find(_queue, id, &ServerTransaction::transactionId);
    if (confirmed == _queue.end()) {
        return false;
    }
    // Confirming one transaction also drops those ahead of it: with A, B, C, D queued, C removes
    // three and leaves D. The count is taken first, as the erase invalidates the iterator.
    const auto count = confirmed - _queue.begin() + 1;
    _queue.erase(_queue.begin(), confirmed + 1);
    trace(fmt::format("resolving {} transactions", count));
    return true;
}

void OfflineHandler::handleTransactions() {
    // By index and by copy, since a listener may add to the queue.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        if (!_queue[i].clientHandled()) {
            // Marked before it is applied, so a listener that calls back into this method does not
            // apply it again.
            _queue[i].setClientHandled(true);
            applyLocally(_connector, ServerTransaction(_queue[i]));
        }
    }
    savePersonel();
}

void OfflineHandler::clearTransactionQeue() {
    _queue.clear();
    savePersonel();
}

bool OfflineHandler::loadPersonel(bool withPlayer, const SocialUser& user) {
    if (!user.isNull()) {
        // What is in memory is not this user's state, and must not be saved as theirs.
        if (user["id"] != _user["id"]) {
            _safeToSave = false;
        }
        _user = user;
    }
    const Value snapshot = _user.isNull() ? Value() : readSnapshot(personalStore(), isPersonalSnapshot);
    const bool found = !snapshot.isNull();
    if (!found) {
        trace("lso.size==0!");
    }
    _queue.clear();
    for (const Value& bytes : snapshot["transactions"].asList()) {
        // isPersonalSnapshot() has already decoded this entry, so the result holds a value.
        _queue.push_back(*ServerTransaction::fromBytes(bytes.asBytes()));
    }
    // Comes before the save below, so that changed ids can be stored with it.
    keepIdsApart();
    // With neither a snapshot nor a request for the player, the current settings stay. A new
    // player starts with empty ones.
    if (found || withPlayer) {
        _connector.configManager().setSerializedUserSettings(toMap(snapshot["settings"]));
    }
    if (withPlayer) {
        _connector.playerManager().SetMe(found ? Player::getPlayerFromRawData(snapshot["player"])
                                               : Player::createNewOfflinePlayer(_user));
        _connector.itemManager().setSerializedUserItems(snapshot["userItems"]);
    }
    // After a change of user this only traces, as saving stays off until SetReady().
    savePersonel();
    return found;
}

void OfflineHandler::keepIdsApart() {
    // Snapshots from before ids were kept apart may hold two transactions of one id, and the server would take the
    // later for the earlier sent again. It gets the next millisecond that no other has, as it would be given today.
    std::set<std::string, std::less<>> taken;
    for (const ServerTransaction& transaction : _queue) {
        taken.insert(transaction.transactionId());
    }
    // The set above holds the ids of the whole queue, this one only those passed so far. With
    // 100@d, 100@d, 101@d, the second entry tries 101@d, finds it taken further on, and becomes
    // 102@d.
    std::set<std::string, std::less<>> seen;
    for (ServerTransaction& transaction : _queue) {
        const std::string& id = transaction.transactionId();
        if (seen.insert(id).second) {
            continue;
        }
        const std::string_view device = ServerTransaction::deviceOf(id);
        std::string apart = id;
        // The limit on the time keeps the increment from overflowing.
        for (std::int64_t time = ServerTransaction::timeOf(id);
             taken.contains(apart) && time < std::numeric_limits<std::int64_t>::max();) {
            apart = fmt::format("{}@{}", ++time, device);
        }
        trace(fmt::format("a queued {} shares its id {} with an earlier one, and becomes {}", transaction.requestName(),
                          id, apart));
        taken.insert(apart);
        seen.insert(apart);
        // Done last, because the id used above refers into the transaction that is replaced here.
        transaction = transaction.withTransactionId(apart);
    }
}

void OfflineHandler::savePersonel() {
    if (!_safeToSave) {
        trace("we aren't allowed to overwrite saved data yet");
        return;
    }
    const PlayerPtr me = _connector.playerManager().GetMe();
    if (_user.isNull() || !me) {
        return;
    }
    Value::List transactions;
    for (const ServerTransaction& transaction : _queue) {
        transactions.emplace_back(Value::Bytes{transaction.serializedData()});
    }
    const std::string store = personalStore();
    // These keys and kinds must match isPersonalSnapshot(), or the next read sets the snapshot
    // aside as damaged.
    _connector.platform().storage.store(store).save(
        SNAPSHOT_KEY, Value::Record{
                          {"transactions", transactions},
                          {"settings", toRecord(_connector.configManager().serializedUserSettings())},
                          {"player", me->serializedData()},
                          {"userItems", _connector.itemManager().serializedUserItems()},
                      });
    trace("saving snapshot: " + store);
}

// The game data is shared by all users, so neither _user nor _safeToSave is consulted.
void OfflineHandler::saveGameData() {
    const Value snapshot = Value::Record{{"settings", toRecord(_connector.configManager().serializedGameSettings())},
                                         {"shopItems", _connector.itemManager().serializedShopItems()}};
    trace("serializedGameData: " + base64Encode(snapshot.serialize()));
    _connector.platform().storage.store(GAME_DATA_STORE).save(SNAPSHOT_KEY, snapshot);
}

void OfflineHandler::loadGameData() {
    Value snapshot = readSnapshot(GAME_DATA_STORE, isGameDataSnapshot);
    // Null stands for nothing stored as well as for a damaged snapshot, and both fall back to the
    // shipped data.
    if (snapshot.isNull()) {
        snapshot = builtInGameData(_connector.platform().files);
    }
    _connector.itemManager().setSerializedShopItems(snapshot["shopItems"]);
    _connector.configManager().setSerializedGameSettings(toMap(snapshot["settings"]));
}

void OfflineHandler::handleLogin(const SocialUser& user) {
    _user = user;
    loadGameData();
    loadPersonel(/*withPlayer=*/true);
    const PlayerPtr me = _connector.playerManager().GetMe();
    _connector.gameInst().gameSettingsReceived(_connector.configManager());
    // The host may call back into the framework during the call above. As the local pointer keeps
    // the old player alive, a new player cannot have the same address, and comparing pointers is
    // enough.
    if (!me || me != _connector.playerManager().GetMe()) {
        return; // The host has logged out, or in as somebody else.
    }
    _connector.configManager().setUserSettingsReceived(true);
    // Comes before the event, so that changes made by its listeners can be saved.
    SetReady();
    ExtensionResponseEvent(ExtensionResponseEvent::USER_SETTINGS_RECEIVED).dispatchOn(_connector.serverConnector());
}

void OfflineHandler::SetReady() {
    trace("SetReady called, now we should be able to save");
    _safeToSave = true;
    savePersonel();
}

// The queue stays in memory until the next load or clear, but with saving off it is not written.
void OfflineHandler::reset() {
    _user = {};
    _safeToSave = false;
}

std::string OfflineHandler::personalStore() const {
    // User id 42 gives hw_snapshot_42. The underscore keeps the name apart from the game data
    // store even when the id is empty.
    return "hw_snapshot_" + _user["id"].asText();
}

Value OfflineHandler::readSnapshot(const std::string& storeName, bool (*isSound)(const Value&)) {
    Platform& platform = _connector.platform();
    Store& store = platform.storage.store(storeName);
    // An empty store is a first run and not damage, so nothing is set aside for it.
    if (store.empty() || isSound(store.get(SNAPSHOT_KEY))) {
        return store.get(SNAPSHOT_KEY);
    }
    log::warning("the snapshot {} is damaged, and is kept aside in {}", storeName, DAMAGED_STORE);
    // Copied aside before the original is cleared, so the content is not lost in between. The time
    // in the key keeps damaged snapshots of one store from different moments apart.
    platform.storage.store(DAMAGED_STORE)
        .save(fmt::format("{}@{}", storeName, platform.scheduler.epochMs()), store.content());
    store.clear();
    store.flush();
    return {};
}

void OfflineHandler::trace(std::string message) const {
    _connector.traceManager().addTrace(std::move(message), "OfflineHandler");
}

} // namespace brisvale::multiplayer
