/*
 * Builds the requests to the zone's extension. Queries and some reports go straight out through
 * plain, while changes to the player's state pass through sendManipulatingExtensionRequest, which
 * gives each an id and, with offline play, also has it applied and queued on the device. While the
 * sync defers requests, such changes wait in a list that Connection has resumed or dropped when a
 * connection ends. The answers arrive in ExtensionReplies.
 */
#include "multiplayer/transport/ExtensionRequests.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/OfflineHandler.h"
#include "multiplayer/transport/Transport.h"
#include "platform/Platform.h"
#include "platform/core/Scheduler.h"
#include "platform/gameserver/Requests.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace brisvale::multiplayer {

using gameserver::TypedObject;

// Sends at once, with no transaction id, no waiting for the sync and no entry in the offline
// queue.
void ExtensionRequests::plain(std::string_view command, TypedObject params) {
    send(gameserver::request::extension(command, std::move(params)));
}

void ExtensionRequests::sendManipulatingExtensionRequest(Text command, TypedObject params) {
    if (_transport.sync.defersRequests()) {
        // Until the decision is made, neither the server's state nor the device's counts: the request goes out,
        // and is applied, on the one that does.
        trace("deferring " + command + " until the sync is done");
        // Stored without an id. It gets one when it is resumed, so ids follow the order in which
        // requests are really made.
        _deferred.push_back({command, std::move(params)});
        return;
    }
    // Two requests of the same millisecond get ids of their own, or a confirmation could not tell them apart, and the
    // server would take the second for the first sent again. Nor may an id repeat one of an earlier run.
    if (_transport.offline && _transport.offline->lastTransaction()) {
        makeIdsAfter(ServerTransaction::timeOf(_transport.offline->lastTransaction()->transactionId()));
    }
    // The time is the clock's or one more than the last, whichever is greater. With the last at
    // 1000, a clock at 1000 gives 1001, and a clock set back to 900 then gives 1002. The min keeps
    // the + 1 from overflowing.
    _lastIdTime = std::max(connector().platform().scheduler.epochMs(),
                           std::min(_lastIdTime, std::numeric_limits<std::int64_t>::max() - 1) + 1);
    // An id looks like 1001@device, and timeOf reads the time back from it. It is set before both
    // sending and queueing, so the two carry the same id.
    params.put("transactionId", fmt::format("{}@{}", _lastIdTime, connector().gameInst().deviceId()));
    // The sync can be in progress without deferring requests. With offline play, the request is
    // then still applied and queued below.
    if (_transport.sync.inProgress()) {
        trace("we are not allowed to send manipulating requests because sync is not done");
    } else {
        // Passes a copy, because the offline queue below takes the params over.
        plain(command, params);
    }
    if (_transport.offline) {
        _transport.offline->addTransaction({command, std::move(params)}, /*applyNow=*/true);
    }
}

// Only ever raises the mark: with the last at 1001, a time of 900 changes nothing, and 2000 makes
// the next id at least 2001.
void ExtensionRequests::makeIdsAfter(std::int64_t time) {
    _lastIdTime = std::max(_lastIdTime, time);
}

void ExtensionRequests::resumeDeferred() {
    // The list is emptied before the loop, since a request that is deferred once more is appended
    // to it, and growing the list while walking it would invalidate the loop.
    for (CachedRequest& request : std::exchange(_deferred, {})) {
        sendManipulatingExtensionRequest(request.method, std::move(request.params));
    }
}

void ExtensionRequests::dropDeferred() {
    // These requests were neither sent nor put into the offline queue, so they leave nothing there
    // to remove.
    for (const CachedRequest& request : std::exchange(_deferred, {})) {
        trace("dropping the deferred " + request.method);
    }
}

void ExtensionRequests::getCashItems() {
    plain("getCashItems");
}

void ExtensionRequests::getCurrencyItems() {
    // The command differs from the method's name, and its answer arrives in
    // ExtensionReplies::onShopItems.
    plain("getShopItems");
}

void ExtensionRequests::getGameSettings() {
    plain("getGameSettings", {{"requestedSettings", config().settingKeys()}});
}

void ExtensionRequests::getUserSettings() {
    // The flag stays false until onUserSettings has stored the answer.
    config().setUserSettingsReceived(false);
    plain("getUserSettings", {{"requestedSettings", config().userSettingKeys()}});
}

void ExtensionRequests::getDailyBonusStatus() {
    plain("dailyBonusStatus");
}

void ExtensionRequests::getUserData(Texts socialIds) {
    plain("getUserData", {{"socialIds", socialIds}});
}

void ExtensionRequests::getRankingTable(Text league, int pageSize, int start) {
    plain("getRankingTable", {{"liga", league}, {"pageSize", pageSize}, {"start", start}});
}

void ExtensionRequests::setRanking(Text league, int ranking) {
    // Sent as a plain request, so unlike the changes further down it is neither deferred nor
    // queued for offline play. The same goes for setLigaResult.
    plain("setRanking", {{"liga", league}, {"ranking", ranking}});
}

void ExtensionRequests::requestLigaStats(Text league) {
    plain("getLigaStatistic", {{"liga", league}});
}

void ExtensionRequests::setLigaResult(Text league, int result) {
    plain("setLigaResult", {{"liga", league}, {"result", result}});
}

void ExtensionRequests::registerPushNotifications(Text deviceType, Text deviceId, Text language) {
    plain("registerPushDevice", {{"deviceType", deviceType}, {"deviceId", deviceId}, {"language", language}});
}

void ExtensionRequests::preparePushNotification(Text message, const std::vector<PushParameter>& parameters, int time) {
    gameserver::TypedArray rows;
    // Each parameter becomes a row of its own, in the order given.
    for (const PushParameter& parameter : parameters) {
        rows.push_back({{"token", parameter.token}, {"value", parameter.value}});
    }
    plain("sendPushNotification", {{"pushmessage", message}, {"time", time}, {"pushparameter", rows}});
}

void ExtensionRequests::getPaymentURL(Text clientType) {
    plain("paymentwall", {{"client", clientType}});
}

void ExtensionRequests::accountTransfer(const SocialUser& newUser) {
    // The reply tells only whether the transfer succeeded, so the user is kept here until
    // onAccountTransfer takes it. A second call before that replaces the first user.
    _transferUser = newUser;
    plain("accountTransfer",
          {{"socialorigin", newUser["socialOrigin"].asText()}, {"socialid", newUser["id"].asText()}});
}

SocialUser ExtensionRequests::takeTransferUser() {
    return std::exchange(_transferUser, {});
}

void ExtensionRequests::saveUserSetting(Text key, Text value) {
    // Stored first, so the game reads the new value at once, even while the request is deferred.
    config().addUserSetting(key, value);
    sendManipulatingExtensionRequest("saveUserSettings", {{"key", key}, {"value", value}});
}

void ExtensionRequests::buyCurrencyItem(int itemId, int amount, bool hard) {
    sendManipulatingExtensionRequest("buyShopItem", {{"itemId", itemId}, {"amount", amount}, {"hard", hard}});
}

void ExtensionRequests::grantCurrency(int amount, bool hard) {
    sendManipulatingExtensionRequest("grantCurrency", {{"amount", amount}, {"hard", hard}});
}

void ExtensionRequests::resultBonus(int energy, int softCurrency, int hardCurrency, int points) {
    sendManipulatingExtensionRequest(
        "resultBonus",
        {{"energy", energy}, {"points", points}, {"softCurrency", softCurrency}, {"hardCurrency", hardCurrency}});
}

void ExtensionRequests::grantXp(int amount, Text reasonId) {
    sendManipulatingExtensionRequest("grantXp", {{"amount", amount}, {"reasonId", reasonId}});
}

void ExtensionRequests::claimDailyBonus() {
    sendManipulatingExtensionRequest("claimDailyBonus");
}

void ExtensionRequests::uploadClientData() {
    const ItemManager& items = connector().itemManager();
    // The values are read now, so an upload that is deferred carries the state at the time of this
    // call.
    sendManipulatingExtensionRequest("uploadClientData", {{"softCurrency", items.softCurrency()},
                                                          {"hardCurrency", items.hardCurrency()},
                                                          {"items", items.getItemsForUpload()},
                                                          {"settings", config().getSettingsForUpload()}});
}

} // namespace brisvale::multiplayer
