#pragma once

#include "multiplayer/model/Forward.h"
#include "multiplayer/model/Items.h"
#include "platform/core/EventDispatcher.h"

namespace brisvale::multiplayer {

/// The shop's catalogue, what the player owns, and the two balances. It raises `ShopEvent`s. A look-up gives null for
/// what is not there, and otherwise a pointer that holds until its list next changes.
class ItemManager final : public EventDispatcher {
public:
    explicit ItemManager(Connector& connector) : _connector(connector) {}

    const std::vector<ShopItem>& shopItems() const { return _shopItems; }
    const std::vector<UserItem>& userItems() const { return _userItems; }
    bool itemDataLoaded() const { return _itemDataLoaded; }
    int softCurrency() const { return _softCurrency; }
    int hardCurrency() const { return _hardCurrency; }

    const ShopItem* getShopItemById(int id) const;
    const ShopItem* getShopItemByName(std::string_view name) const;
    std::vector<ShopItem> getShopItemsByType(std::string_view type) const;
    const UserItem* getUserItemById(int id) const;

    /// The outcome is "transactionSucessful" or "error": later, or with offline play before this returns.
    void buyCurrencyItem(int itemId, int amount, bool hard = false);
    void grantSoftCurrency(int amount);
    void grantHardCurrency(int amount);

    /// The forms that snapshots keep.
    Value serializedShopItems() const;
    void setSerializedShopItems(const Value& form);
    Value serializedUserItems() const;
    void setSerializedUserItems(const Value& form);
    /// An "id" and an "amount" for each owned item.
    gameserver::TypedArray getItemsForUpload() const;

    // For the framework. Amounts and balances are totals, never differences.

    void setItemData(const gameserver::TypedArray& catalogue);
    void addUserItem(int id, int amount);
    void setSoftCurrency(int value);
    void setHardCurrency(int value);
    /// Forgets the owned items, and nothing else.
    void reset() { _userItems.clear(); }

private:
    Connector& _connector;
    std::vector<ShopItem> _shopItems;
    std::vector<UserItem> _userItems;
    bool _itemDataLoaded = false;
    int _softCurrency = 0;
    int _hardCurrency = 0;
};

} // namespace brisvale::multiplayer
