/*
 * Sells catalogue items against two balances, and sets or raises what an account holds. A purchase
 * is checked in full before the account changes, and its result code goes to the player after any
 * new totals. The functions that take a peer dereference its account unchecked, so the peer must
 * be logged in.
 */
#include "standins/gameserver/Shop.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <utility>

namespace brisvale::standins::shop {

using namespace gameserver;

namespace {

int& balanceOf(GameAccount& account, bool hard) {
    return hard ? account.hardCurrency : account.softCurrency;
}

// The checks run from item to amount to price, and the first that fails decides the result, with
// the account untouched.
int tryToBuy(GameAccount& account, const TypedArray& catalogue, int id, int amount, bool hard) {
    const auto offer = std::ranges::find(catalogue, id, [](const TypedObject& item) { return item.getInt("itemId"); });
    if (offer == catalogue.end()) {
        return NO_SUCH_ITEM;
    }
    // Summed in 64 bits, so a player who holds 2147483647 and buys 1 gets 2147483648, which fits
    // no int, and BAD_AMOUNT.
    const std::int64_t total = std::int64_t{account.items.contains(id) ? account.items[id] : 0} + amount;
    if (amount < 0 || !std::in_range<int>(total)) {
        return BAD_AMOUNT;
    }
    const std::int64_t cost = std::int64_t{offer->getInt(hard ? "priceHard" : "priceSoft")} * amount;
    if (cost > balanceOf(account, hard)) {
        return TOO_DEAR;
    }
    // The cast of the cost below loses nothing: it is at most the balance, which is an int.
    account.items[id] = static_cast<int>(total);
    balanceOf(account, hard) -= static_cast<int>(cost);
    return BOUGHT;
}

} // namespace

void pushHoldings(Peer& peer) {
    TypedArray items;
    for (const auto& [id, amount] : peer.account->items) {
        items.push_back({{"itemId", id}, {"amount", amount}});
    }
    peer.push("items", {{"itemArray", std::move(items)}});
    peer.push("softCurrency", {{"value", peer.account->softCurrency}});
    peer.push("hardCurrency", {{"value", peer.account->hardCurrency}});
}

void buy(Peer& peer, const TypedArray& catalogue, const TypedObject& params) {
    const int id = params.getInt("itemId");
    const int result = tryToBuy(*peer.account, catalogue, id, params.getInt("amount"), params.getBool("hard"));
    // The new totals go out ahead of the result, so a client that reads BOUGHT has already been
    // sent them.
    if (result == BOUGHT) {
        pushHoldings(peer);
    }
    peer.push("buyShopItem", {{"result", result}, {"itemId", id}});
}

void grant(Peer& peer, int amount, bool hard) {
    int& balance = balanceOf(*peer.account, hard);
    balance = wrappingAdd(balance, amount);
    peer.push(hard ? "hardCurrency" : "softCurrency", {{"value", balance}});
}

void takeUpload(Peer& peer, const TypedObject& params) {
    GameAccount& account = *peer.account;
    account.softCurrency = params.getInt("softCurrency");
    account.hardCurrency = params.getInt("hardCurrency");
    // Items missing from the upload are dropped, and an id that comes twice keeps its last amount.
    account.items.clear();
    for (const TypedObject& item : params.getArray("items")) {
        account.items[item.getInt("id")] = item.getInt("amount");
    }
    // Settings are merged by key: one that the upload does not name keeps its value.
    for (const TypedObject& setting : params.getArray("settings")) {
        account.settings[setting.getText("key")] = setting.getText("value");
    }
}

} // namespace brisvale::standins::shop
