/*
 * Carries out requests on the client's own state. applyLocally() picks a branch by request name,
 * which reads the parameters and changes the item manager, the player or the settings. The item
 * manager's setters raise events as they go, so listeners can run in the middle of a purchase. For
 * that reason a purchase is checked in full before its first change.
 */
#include "multiplayer/model/LocalEffects.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerTransaction.h"
#include "multiplayer/model/TraceManager.h"
#include "platform/core/Numbers.h"

#include <fmt/core.h>

#include <utility>

namespace brisvale::multiplayer {
namespace {

using gameserver::TypedObject;

void trace(Connector& connector, std::string message) {
    connector.traceManager().addTrace(std::move(message), "OfflineHandler");
}

const char* currencyName(bool hard) {
    return hard ? "gems" : "gold";
}

int balance(const ItemManager& items, bool hard) {
    return hard ? items.hardCurrency() : items.softCurrency();
}

void setBalance(ItemManager& items, bool hard, int value) {
    if (hard) {
        items.setHardCurrency(value);
    } else {
        items.setSoftCurrency(value);
    }
}

bool tryToBuy(Connector& connector, int id, int amount, bool hard) {
    ItemManager& items = connector.itemManager();
    const ShopItem* offer = items.getShopItemById(id);
    if (offer == nullptr) {
        return false;
    }
    // Computed in 64 bits, since price times amount can pass the int range: 100,000,000 units at
    // 50 cost 5,000,000,000.
    const std::int64_t cost = std::int64_t{hard ? offer->priceHard() : offer->priceSoft()} * amount;
    trace(connector, fmt::format("offlinehandler buying {}x{} for {} {}", id, amount, cost, currencyName(hard)));
    const UserItem* owned = items.getUserItemById(id);
    const std::int64_t total = std::int64_t{owned != nullptr ? owned->amount() : 0} + amount;
    // A negative amount must be refused here: at a price of 50, -2 units would cost -100, pass the
    // balance check and raise the balance. The range checks make the casts below lossless.
    if (amount < 0 || cost > balance(items, hard) || !std::in_range<int>(cost) || !std::in_range<int>(total)) {
        return false;
    }
    items.addUserItem(id, static_cast<int>(total));
    // The balance is read anew, because listeners of addUserItem() may have changed it since the
    // check.
    setBalance(items, hard, wrappingSubtract(balance(items, hard), static_cast<int>(cost)));
    return true;
}

void buy(Connector& connector, const TypedObject& params) {
    const int id = params.getInt("itemId");
    const bool bought = tryToBuy(connector, id, params.getInt("amount"), params.getBool("hard"));
    // Sent last, so after a purchase listeners find both the item and the balance updated.
    ShopEvent(bought ? ShopEvent::TRANSACTION_SUCCESSFUL : ShopEvent::ERROR, Value::Record{{"itemId", id}})
        .dispatchOn(connector.itemManager());
}

void grantCurrency(Connector& connector, int amount, bool hard) {
    trace(connector, fmt::format("offlinehandler grants {}: {}", currencyName(hard), amount));
    setBalance(connector.itemManager(), hard, wrappingAdd(balance(connector.itemManager(), hard), amount));
}

void grantXp(Connector& connector, int amount) {
    trace(connector, fmt::format("offlinehandler grants xp: {}", amount));
    if (const PlayerPtr me = connector.playerManager().GetMe()) {
        // Lives until the block ends, so it spans both calls below.
        const UserUpdate update(connector.playerManager());
        me->addScore(amount);
        me->updated();
    }
}

} // namespace

// A request name without a branch changes nothing. Callers pass a transaction that is not an
// element of their queue, since listeners may alter the queue while this runs.
void applyLocally(Connector& connector, const ServerTransaction& transaction) {
    const std::string& request = transaction.requestName();
    const TypedObject& params = transaction.params();
    if (request == "buyShopItem") {
        buy(connector, params);
    } else if (request == "grantCurrency") {
        grantCurrency(connector, params.getInt("amount"), params.getBool("hard"));
    } else if (request == "grantXp") {
        grantXp(connector, params.getInt("amount"));
    } else if (request == "saveUserSettings") {
        connector.configManager().addUserSetting(params.getText("key"), params.getText("value"));
    }
}

} // namespace brisvale::multiplayer
