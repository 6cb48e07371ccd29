/*
 * Holds the shop catalogue, the owned items and two balances, and tells listeners when they
 * change. Purchases and grants change nothing here directly: they go out through the server
 * connector, and in offline play their results come back through addUserItem() and the currency
 * setters. The serialized forms let a snapshot restore the lists without a server. Lists and
 * balances are stored before the event is raised, so a listener reads the new values.
 */
#include "multiplayer/model/ItemManager.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/ServerInterface.h"
#include "platform/gameserver/Wire.h"

#include <fmt/core.h>

#include <algorithm>

namespace brisvale::multiplayer {
namespace {

// Gives a pointer into the list, or null. With duplicates the first entry wins. A const list
// yields a pointer to const, while a mutable one lets addUserItem() edit the entry in place.
template <typename Items, typename Wanted, typename Field>
auto* findBy(Items& items, const Wanted& wanted, Field field) {
    const auto found = std::ranges::find(items, wanted, field);
    return found != items.end() ? &*found : nullptr;
}

} // namespace

const ShopItem* ItemManager::getShopItemById(int id) const {
    return findBy(_shopItems, id, &ShopItem::id);
}

const ShopItem* ItemManager::getShopItemByName(std::string_view name) const {
    return findBy(_shopItems, name, &ShopItem::name);
}

std::vector<ShopItem> ItemManager::getShopItemsByType(std::string_view type) const {
    std::vector<ShopItem> items = _shopItems;
    std::erase_if(items, [&](const ShopItem& item) { return item.itemType() != type; });
    return items;
}

const UserItem* ItemManager::getUserItemById(int id) const {
    return findBy(_userItems, id, &UserItem::id);
}

void ItemManager::buyCurrencyItem(int itemId, int amount, bool hard) {
    _connector.serverConnector().buyCurrencyItem(itemId, amount, hard);
    // Looked up after the request, since listeners may run inside it and a pointer taken before
    // could dangle if they replaced the catalogue.
    const ShopItem* item = getShopItemById(itemId);
    // An item missing from the catalogue is tracked by its id: three of item 12 become "12#3".
    const std::string name = item != nullptr ? item->name() : std::to_string(itemId);
    _connector.gameInst().trackFromAPI(hard ? "Spent_Gems" : "Spent_Gold",
                                       Value::Record{{"item", fmt::format("{}#{}", name, amount)}});
}

void ItemManager::grantSoftCurrency(int amount) {
    _connector.serverConnector().grantCurrency(amount, /*hard=*/false);
}

void ItemManager::grantHardCurrency(int amount) {
    _connector.serverConnector().grantCurrency(amount, /*hard=*/true);
}

Value ItemManager::serializedShopItems() const {
    Value::List items;
    for (const ShopItem& item : _shopItems) {
        items.emplace_back(Value::Bytes{gameserver::toBinary(item.originalData())});
    }
    return Value::Record{{"items", items}};
}

// Raises no event. At an offline login setSerializedUserItems() follows and raises one.
void ItemManager::setSerializedShopItems(const Value& form) {
    _shopItems.clear();
    for (const Value& bytes : form["items"].asList()) {
        // An entry that cannot be decoded is left out, and the rest still load.
        if (auto data = gameserver::fromBinary(bytes.asBytes())) {
            _shopItems.emplace_back(std::move(*data));
        }
    }
}

Value ItemManager::serializedUserItems() const {
    Value::List items;
    for (const UserItem& item : _userItems) {
        items.push_back(item.serializedData());
    }
    return Value::Record{{"userItems", items}, {"softCurrency", _softCurrency}, {"hardCurrency", _hardCurrency}};
}

void ItemManager::setSerializedUserItems(const Value& form) {
    _userItems.clear();
    for (const Value& raw : form["userItems"].asList()) {
        _userItems.push_back(UserItem::fromRawData(raw));
    }
    // The balances are set directly and not through their setters, so the one event below covers
    // them and the list.
    _softCurrency = form["softCurrency"].asInt();
    _hardCurrency = form["hardCurrency"].asInt();
    ShopEvent(ShopEvent::UPDATED).dispatchOn(*this);
    _itemDataLoaded = true;
}

gameserver::TypedArray ItemManager::getItemsForUpload() const {
    gameserver::TypedArray rows;
    for (const UserItem& item : _userItems) {
        rows.push_back({{"id", item.id()}, {"amount", item.amount()}});
    }
    return rows;
}

void ItemManager::setItemData(const gameserver::TypedArray& catalogue) {
    // The old catalogue is replaced as a whole, not merged, so an offer absent from the new rows
    // is gone.
    _shopItems = std::vector<ShopItem>(catalogue.begin(), catalogue.end());
    ShopEvent(ShopEvent::UPDATED).dispatchOn(*this);
    _itemDataLoaded = true;
}

void ItemManager::addUserItem(int id, int amount) {
    if (UserItem* owned = findBy(_userItems, id, &UserItem::id)) {
        // The amount replaces the old one: a player with 2 who is given 5 here ends with 5. An
        // amount of 0 keeps the entry.
        owned->setAmount(amount);
    } else {
        _userItems.emplace_back(id, amount);
    }
    ShopEvent(ShopEvent::UPDATED).dispatchOn(*this);
}

void ItemManager::setSoftCurrency(int value) {
    _softCurrency = value;
    ShopEvent(ShopEvent::CURRENCY_AMOUNT_CHANGED).dispatchOn(*this);
}

void ItemManager::setHardCurrency(int value) {
    _hardCurrency = value;
    ShopEvent(ShopEvent::CURRENCY_AMOUNT_CHANGED).dispatchOn(*this);
}

} // namespace brisvale::multiplayer
