/*
 * Wraps one catalogue row and one owned-item count. A ShopItem keeps its whole typed row and reads
 * fields from it on demand, while a UserItem holds just two numbers and converts to and from a
 * Value record. ItemManager keeps lists of both and builds its stored forms from originalData()
 * and serializedData().
 */
#pragma once

#include "platform/core/Value.h"
#include "platform/gameserver/TypedObject.h"

namespace brisvale::multiplayer {

/// One offer of the shop's catalogue.
class ShopItem final {
public:
    explicit ShopItem(gameserver::TypedObject data) : _data(std::move(data)) {}

    int id() const { return _data.getInt("itemId"); }
    const std::string& name() const { return _data.getText("itemName"); }
    const std::string& itemType() const { return _data.getText("itemType"); }
    /// The prices of one unit.
    int priceSoft() const { return _data.getInt("priceSoft"); }
    int priceHard() const { return _data.getInt("priceHard"); }
    int amount() const { return _data.getInt("amount"); }
    int maxAmount() const { return _data.getInt("maxAmount"); }
    const gameserver::TypedObject& originalData() const { return _data; }

private:
    // Kept whole, so fields without an accessor survive saving and loading.
    gameserver::TypedObject _data;
};

/// How many of an item the player owns.
class UserItem final {
public:
    UserItem(int id, int amount) : _id(id), _amount(amount) {}

    // Reads the keys that serializedData() writes, so the two must change together.
    static UserItem fromRawData(const Value& raw) { return {raw["id"].asInt(), raw["amount"].asInt()}; }
    Value serializedData() const { return Value::Record{{"id", _id}, {"amount", _amount}}; }

    int id() const { return _id; }
    int amount() const { return _amount; }
    /// For the framework.
    void setAmount(int amount) { _amount = amount; }

private:
    int _id;
    int _amount;
};

} // namespace brisvale::multiplayer
