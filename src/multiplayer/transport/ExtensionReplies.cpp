/*
 * Looks up each extension reply by its command in a table of handlers, which put the payload into
 * a manager, hand it to the sync or raise an event. A login ends here too: Connection::onOpened
 * calls expectFirstSettings, and the next accepted game settings run completeLogin. That finishes
 * a guest at once, while a registered user with settings to fetch waits for onUserSettings or
 * reportUserSettings. Items and balances go through the sync, which can hold them back while a
 * login is being settled.
 */
#include "multiplayer/transport/ExtensionReplies.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/CashItemManager.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/EnergyManager.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/OfflineHandler.h"
#include "multiplayer/transport/Transport.h"
#include "multiplayer/transport/Version.h"
#include "platform/Platform.h"
#include "platform/core/Random.h"
#include "platform/gameserver/Session.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace brisvale::multiplayer {
namespace {

using gameserver::TypedObject;
using Response = ExtensionResponseEvent;

constexpr int PURCHASE_SUCCEEDED = 1;
/// The share of users without a status who are shown as active.
constexpr double ACTIVE_BY_CHANCE = 0.1;

// The field is left out when the reply has no such list, so a listener must check for it before
// reading. The record comes in by value, which lets callers pass a const one.
Value withActiveFriends(Value record, const TypedObject& params) {
    if (const auto* friends = params.findTexts("activeFriends")) {
        record.set("activeFriends", Value::List(friends->begin(), friends->end()));
    }
    return record;
}

// Flattens the nested objects of one user into a single record. The caller must have checked that
// "profile", "points" and "statistic" are there, as onUserData does; "status" may be missing.
Value userRecord(const TypedObject& entry, Random& random) {
    Value record;
    for (const char* key : {"link", "lang", "avatar", "socialid", "socialorigin"}) {
        record.set(key, entry.getObject("profile").getText(key));
    }
    for (const char* key : {"lowcap", "points", "level", "highcap"}) {
        record.set(key, entry.getObject("points").getInt(key));
    }
    for (const char* key : {"gameswon", "gameplays", "gamesdraw", "gameslost"}) {
        record.set(key, entry.getObject("statistic").getInt(key));
    }
    // "lastlogin" is set only in the branch with a status, so a record without one has no such
    // field.
    if (const auto status = entry.findObject("status")) {
        record.set("active", status->getBool("active"));
        record.set("lastlogin", status->getInt("lastlogin"));
    } else {
        // A draw of 0.05 shows the user as active, one of 0.3 does not. It is drawn anew for each
        // reply, so the same user may change between two requests.
        record.set("active", random.next() < ACTIVE_BY_CHANCE);
    }
    return record;
}

// The result is filled by position, so this order must follow that of GamePlayStats: plays, won,
// lost, draw.
GamePlayStats playStats(const TypedObject& stats) {
    return {stats.getInt("gameplays"), stats.getInt("won"), stats.getInt("lost"), stats.getInt("draw")};
}

BestOfStats bestOf(const TypedObject& stats) {
    return {stats.getText("liga"), stats.getInt("value")};
}

} // namespace

void ExtensionReplies::handle(Text command, Params params) {
    using Handler = std::pair<std::string_view, void (ExtensionReplies::*)(Params)>;
    static constexpr Handler HANDLERS[] = {
        {"pong", &ExtensionReplies::onPong},
        {"roomextension", &ExtensionReplies::onRoomExtension},
        {"getGameSettings", &ExtensionReplies::onGameSettings},
        {"getUserSettings", &ExtensionReplies::onUserSettings},
        {"saveUserSettings", &ExtensionReplies::onUserSettingSaved},
        {"getCashItems", &ExtensionReplies::onCashItems},
        {"getShopItems", &ExtensionReplies::onShopItems},
        {"buyShopItem", &ExtensionReplies::onBought},
        {"items", &ExtensionReplies::onItems},
        {"softCurrency", &ExtensionReplies::onSoftCurrency},
        {"hardCurrency", &ExtensionReplies::onHardCurrency},
        {"energy", &ExtensionReplies::onEnergy},
        {"dailyBonusStatus", &ExtensionReplies::onDailyBonusStatus},
        {"claimDailyBonus", &ExtensionReplies::onDailyBonusClaimed},
        {"getUserData", &ExtensionReplies::onUserData},
        {"getRankingTable", &ExtensionReplies::onRankingTable},
        {"getLigaStatistic", &ExtensionReplies::onLeagueStatistics},
        {"zoneReloaded", &ExtensionReplies::onZoneReloaded},
        {"transactionId", &ExtensionReplies::onTransactionId},
        {"accountTransfer", &ExtensionReplies::onAccountTransfer},
        {"paymentwall", &ExtensionReplies::onPaymentWall},
    };
    // The projection compares the command with the name in each pair. A command without an entry
    // is traced and otherwise ignored, so a new handler needs its line in the table.
    if (const auto* handler = std::ranges::find(HANDLERS, command, &Handler::first); handler != std::end(HANDLERS)) {
        (this->*handler->second)(params);
    } else {
        trace("Extension response: " + command + " unknown");
    }
    // This runs after unknown commands and ignored replies as well, so no handler has to save the
    // player's state itself. Handlers that change game data call saveGameData on their own.
    if (_transport.offline) {
        _transport.offline->savePersonel();
    }
}

// Handlers call this before they change anything, so a reply without the array leaves the managers
// as they were. The test is for presence, not for length.
bool ExtensionReplies::hasArray(Params params, std::string_view key) const {
    const bool present = params.findArray(key) != nullptr;
    if (!present) {
        trace(fmt::format("ignoring a reply that lacks \"{}\"", key));
    }
    return present;
}

// The search stops at the first key that is missing, and that one alone is traced. If "current"
// and "maxwon" are both absent from the league statistics, the log names "current".
bool ExtensionReplies::hasObjects(Params params, std::initializer_list<std::string_view> keys) const {
    const auto* missing = std::ranges::find_if(keys, [&](std::string_view key) { return !params.findObject(key); });
    if (missing != keys.end()) {
        trace(fmt::format("ignoring a reply that lacks \"{}\"", *missing));
    }
    return missing == keys.end();
}

void ExtensionReplies::onPong(Params /*params*/) {
    _transport.keepAlive.onPong();
}

void ExtensionReplies::onRoomExtension(Params params) {
    const gameserver::RoomExtension extension{params.getText("extension.id"), params.getText("extension.class")};
    trace("roomextension: " + extension.id + "::" + extension.className);
    _transport.rooms.setRoomExtension(extension);
}

// Settings

void ExtensionReplies::onGameSettings(Params params) {
    ConfigManager& settings = config();
    // Only keys that the config lists are taken from the reply. A listed key that the reply lacks
    // keeps the value it had.
    for (const std::string& key : settings.settingKeys()) {
        if (params.has(key)) {
            settings.addSetting(key, params.getText(key));
        }
    }
    // The test is on the stored settings, not on this reply, so an id and a class that arrived in
    // different replies still make a pair.
    if (settings.containsKey("singlePlayerExtensionId") && settings.containsKey("singlePlayerExtensionClass")) {
        _transport.rooms.setSinglePlayerExtension(
            {settings.getSetting("singlePlayerExtensionId"), settings.getSetting("singlePlayerExtensionClass")});
    }
    // Without a required version, any game version is accepted. A version that is too low skips
    // acceptGameSettings and so leaves _gameSettingsAccepted alone, and a later reply that passes
    // can still complete the login.
    if (!settings.containsKey("requiredGameVersion") ||
        meetsVersion(connector().gameInst().getVersionString(), settings.getSetting("requiredGameVersion"))) {
        acceptGameSettings();
    } else {
        trace("version not matching requirements");
        Response(Response::VERSION_TO_LOW).dispatchOn(_transport.events);
    }
    if (_transport.offline) {
        _transport.offline->saveGameData();
    }
    // The packages are read from the settings stored above, so this has to come after the loop.
    // With this switch on, onCashItems ignores its own reply.
    if (connector().switches().paymentPackagesInGameSettings) {
        connector().cashItemManager().getItemsFromGamesettings();
    }
}

// Announces the settings on two dispatchers, the transport's events and the config, and completes
// the login if these are the first since the connection opened.
void ExtensionReplies::acceptGameSettings() {
    config().setGameSettingsReceived(true);
    Response(Response::GAME_SETTINGS_RECEIVED).dispatchOn(_transport.events);
    Response(Response::GAME_SETTINGS_RECEIVED).dispatchOn(config());
    // The first reply after onOpened finds false and goes on to completeLogin; one that follows a
    // zone reload finds true and stops at the events. The exchange stands first so that the flag
    // is set in either case, and connected() is asked because a listener of the events above may
    // have disconnected.
    if (!std::exchange(_gameSettingsAccepted, true) && _transport.events.connected()) {
        completeLogin();
    }
}

void ExtensionReplies::completeLogin() {
    const bool guest = session().mySelf()->guest;
    // A guest has no user settings to wait for, and neither has a game that lists no keys, so both
    // are connected at once.
    if (guest || config().userSettingKeys().empty()) {
        _transport.connection.setStatus(Connector::CONNECTED);
        connector().gameInst().gameSettingsReceived(config());
        if (!_transport.offline) {
            // No user settings were requested in this branch, but a host that waits for this event
            // before it starts still gets it.
            Response(Response::USER_SETTINGS_RECEIVED).dispatchOn(_transport.events);
        }
    } else if (!_transport.offline) {
        // With offline play, it is the synchronisation that asks for them.
        _transport.requests.getUserSettings();
    }
    // Set on each completed login, with false for a registered user, so that guest mode does not
    // linger from an earlier guest.
    connector().energyManager().energyData().setGuestMode(guest);
}

void ExtensionReplies::onUserSettings(Params params) {
    for (const std::string& key : config().userSettingKeys()) {
        if (params.has(key)) {
            config().addUserSetting(key, params.getText(key));
        }
    }
    // The order matters: the flag and the sync come first, then the pushes that were held back,
    // then the offline handler is made ready. The host is told last, so its callback finds all of
    // this done.
    config().setUserSettingsReceived(true);
    _transport.sync.onUserSettings();
    _transport.sync.applyHeldPushes();
    if (_transport.offline) {
        _transport.offline->SetReady();
    }
    reportUserSettings();
}

void ExtensionReplies::reportUserSettings() {
    Response(Response::USER_SETTINGS_RECEIVED).dispatchOn(_transport.events);
    // Going on after a disconnect would overwrite the status that Connection::disconnect has set
    // with CONNECTED, and would report settings to the game for a login that has ended.
    if (!_transport.events.connected()) {
        return; // A listener has hung up.
    }
    _transport.connection.setStatus(Connector::CONNECTED);
    connector().gameInst().gameSettingsReceived(config());
}

void ExtensionReplies::onUserSettingSaved(Params params) {
    // A missing flag is told apart from a false one, because only a clear refusal should cause a
    // reload.
    if (!params.has("success")) {
        trace("saveUserSettings: the reply does not say whether it succeeded");
    } else if (!params.getBool("success")) {
        // saveUserSetting has already put the new value into the config, so after a refusal the
        // server's values are fetched to replace it.
        _transport.requests.getUserSettings();
    }
}

void ExtensionReplies::onZoneReloaded(Params /*params*/) {
    // The answer passes through onGameSettings again. The login is not completed twice, since
    // _gameSettingsAccepted is already true by then.
    _transport.requests.getGameSettings();
}

// Shop, balances and energy

void ExtensionReplies::onCashItems(Params params) {
    // The switch is tested first, so with packages taken from the game settings a missing array is
    // not even traced.
    if (connector().switches().paymentPackagesInGameSettings || !hasArray(params, "cashItems")) {
        return;
    }
    std::vector<CashItem> items;
    for (const TypedObject& item : params.getArray("cashItems")) {
        items.push_back(CashItem::read(item));
    }
    connector().cashItemManager().setCashItems(std::move(items));
}

void ExtensionReplies::onPaymentWall(Params params) {
    connector().cashItemManager().setPaymentSettings(params);
}

void ExtensionReplies::onShopItems(Params params) {
    if (!hasArray(params, "shopItems")) {
        return;
    }
    connector().itemManager().setItemData(params.getArray("shopItems"));
    // The save at the end of handle covers the player's state; the item data needs this call of
    // its own.
    if (_transport.offline) {
        _transport.offline->saveGameData();
    }
}

void ExtensionReplies::onBought(Params params) {
    if (_transport.offline) {
        return; // The purchase was decided locally.
    }
    // With a count of 2, the next two answers are swallowed whatever their result, and the third
    // raises an event again. With offline play the count is not touched, as the method has
    // returned above.
    if (_repeatedBuyCount > 0) {
        --_repeatedBuyCount;
    } else if (const int result = params.getInt("result"); result == PURCHASE_SUCCEEDED) {
        ShopEvent(ShopEvent::TRANSACTION_SUCCESSFUL, Value::Record{{"itemId", params.getInt("itemId")}})
            .dispatchOn(connector().itemManager());
    } else {
        // Whatever result is not PURCHASE_SUCCEEDED goes to the listener unchanged as the error
        // code.
        ShopEvent(ShopEvent::ERROR, Value::Record{{"errorCode", result}}).dispatchOn(connector().itemManager());
    }
}

void ExtensionReplies::onItems(Params params) {
    if (hasArray(params, "itemArray")) {
        // Not written to the item manager directly: while the sync is undecided a push may have to
        // wait, and onUserSettings has the held ones applied. Each push carries one kind of value,
        // here the items.
        _transport.sync.onPush({.items = params.getArray("itemArray")});
    }
}

void ExtensionReplies::onSoftCurrency(Params params) {
    _transport.sync.onPush({.softCurrency = params.getInt("value")});
}

void ExtensionReplies::onHardCurrency(Params params) {
    _transport.sync.onPush({.hardCurrency = params.getInt("value")});
}

void ExtensionReplies::onTransactionId(Params params) {
    // This is the id that sendManipulatingExtensionRequest put into the request, by which the sync
    // can tell which one the server has confirmed.
    _transport.sync.onTransactionId(params.getText("id"));
}

void ExtensionReplies::onEnergy(Params params) {
    EnergyData& energy = connector().energyManager().energyData();
    energy.setCurrentEnergy(params.getInt("value"));
    energy.setEnergyCap(params.getInt("limit"));
    energy.setTimeToNext(static_cast<std::int32_t>(params.getLong("update")));
    // Raised after all three setters, so a listener sees values that belong together. The event
    // carries a pointer to the manager's own object, not a snapshot, so a later read shows later
    // values.
    Response(Response::ENERGY_UPDATE_RECEIVED, &energy).dispatchOn(_transport.events);
}

void ExtensionReplies::onDailyBonusStatus(Params params) {
    const Value status =
        Value::Record{{"active", params.getBool("active")}, {"timeToNext", params.getLong("timeToNext")}};
    Response(Response::DAILY_BONUS_STATUS_RECEIVED, withActiveFriends(status, params)).dispatchOn(_transport.events);
}

void ExtensionReplies::onDailyBonusClaimed(Params params) {
    const Value claim = Value::Record{{"success", params.getBool("success")},
                                      {"amount", params.getInt("amount")},
                                      {"energy", params.getInt("energy")}};
    // The amount and the energy are only reported to listeners; this handler books neither of
    // them.
    Response(Response::CLAIM_DAILY_BONUS_RESPONSE, withActiveFriends(claim, params)).dispatchOn(_transport.events);
}

// Users and leagues

void ExtensionReplies::onUserData(Params params) {
    if (!hasArray(params, "userData")) {
        return;
    }
    Value::List records;
    for (const TypedObject& entry : params.getArray("userData")) {
        // One incomplete entry drops the whole reply: if the second of three lacks "points", no
        // event is raised, not even for the first. Listeners thus get a complete list or none.
        if (!hasObjects(entry, {"profile", "points", "statistic"})) {
            return;
        }
        records.push_back(userRecord(entry, connector().platform().random));
    }
    Response(Response::USER_DATA_RECEIVED, Value(std::move(records))).dispatchOn(_transport.events);
}

void ExtensionReplies::onRankingTable(Params params) {
    if (!hasArray(params, "ranking")) {
        return;
    }
    std::vector<RankListItem> page;
    for (const TypedObject& row : params.getArray("ranking")) {
        // As with the user data, one row without its user discards the page, and the ranking list
        // stays as it was.
        if (!hasObjects(row, {"user"})) {
            return;
        }
        const TypedObject& user = row.getObject("user");
        page.push_back({.position = row.getInt("position"),
                        .displayName = user.getText("displayname"),
                        .ranking = row.getInt("ranking"),
                        .avatarUrl = user.getText("avatar"),
                        .liga = row.getText("liga"),
                        .socialId = user.getText("socialid"),
                        .socialOrigin = user.getText("socialorigin")});
    }
    // The length is the one named in the reply, not the number of rows in this page.
    game().setActRankingList(std::move(page), params.getInt("length"));
}

void ExtensionReplies::onLeagueStatistics(Params params) {
    // All five objects are required, so the statistics are replaced together or not at all.
    if (hasObjects(params, {"total", "current", "maxgameplays", "maxwon", "maxlost"})) {
        game().setPvPStats(playStats(params.getObject("total")), playStats(params.getObject("current")),
                           bestOf(params.getObject("maxgameplays")), bestOf(params.getObject("maxwon")),
                           bestOf(params.getObject("maxlost")));
    }
}

void ExtensionReplies::onAccountTransfer(Params params) {
    // Taken before the result is looked at, so a refused transfer forgets the user too, and a
    // repeated reply finds nobody to connect.
    const SocialUser newUser = _transport.requests.takeTransferUser();
    if (!params.getBool("result")) {
        ServerEvent(ServerEvent::ACCOUNT_TRANSFER_FAILED).dispatchOn(_transport.events);
    } else if (!newUser.isNull()) {
        // The user differs from the current one, so connect first forgets the old player's state
        // and then logs in with a new client.
        _transport.connection.connect(newUser);
    }
}

} // namespace brisvale::multiplayer
