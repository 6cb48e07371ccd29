/*
 * Builds the package list from the game setting, or takes a finished one from the transport. Both
 * ways meet in `setCashItems`, which stores the list before it announces it. Lookups by id work on
 * that stored list and find nothing until it is set.
 */
#include "multiplayer/model/CashItemManager.h"

#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/Events.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/gameserver/TypedObject.h"

#include <fmt/core.h>

namespace brisvale::multiplayer {
namespace {

/// "id,picture,iosId,androidId,amount,price[,premiumLevel]"
CashItem parsePackage(std::string_view text) {
    // Seven fields make every index below valid even if the text is short.
    // "p1,a.png,i1,g1,70,4.99" has six, so the premium level is read from an empty seventh field.
    std::vector<std::string> fields = split(text, ",");
    fields.resize(7);
    // The setting has no title, so the id also serves as the name. Description and `fbId` stay
    // empty.
    return {.price = fields[5],
            .id = fields[0],
            .name = fields[0],
            .imageUrl = fields[1],
            .itemType = "diamondPackage",
            .amount = toInt(fields[4]),
            .iosId = fields[2],
            .androidId = fields[3],
            .premiumLevel = toInt(fields[6])};
}

std::vector<CashItem> placeholders() {
    constexpr std::pair<int, const char*> OFFERS[] = {{5, "0.49"},   {12, "0.99"},   {25, "1.99"},  {70, "4.99"},
                                                      {150, "9.99"}, {325, "19.99"}, {900, "49.99"}};
    std::vector<CashItem> items;
    for (const auto& [amount, price] : OFFERS) {
        // The size is read before the item is added, so the ids run from 1 to 7. The offer of 70
        // for 4.99 gets id 4.
        items.push_back({.price = price,
                         .id = std::to_string(items.size() + 1),
                         .name = fmt::format("{} Energy", amount),
                         .description = fmt::format("Adds {} to your energy", amount),
                         .imageUrl = fmt::format("energy_{}.png", amount),
                         .itemType = "energy",
                         .amount = amount});
    }
    return items;
}

} // namespace

// Two keys differ from their fields: "title" fills the name and "providerData" the `fbId`.
CashItem CashItem::read(const gameserver::TypedObject& data) {
    return {.price = data.getText("price"),
            .id = data.getText("itemId"),
            .name = data.getText("title"),
            .description = data.getText("description"),
            .imageUrl = data.getText("imageUrl"),
            .itemType = data.getText("itemType"),
            .amount = data.getInt("amount"),
            .iosId = data.getText("iosId"),
            .androidId = data.getText("androidId"),
            .fbId = data.getText("providerData"),
            .premiumLevel = data.getInt("premiumLevel")};
}

const CashItem* CashItemManager::getCashItemById(int id) const {
    if (_items) {
        for (const CashItem& item : *_items) {
            if (toInt(item.id) == id) {
                // Points into the stored list, so the next `setCashItems` makes it invalid.
                return &item;
            }
        }
    }
    return nullptr;
}

void CashItemManager::getItemsFromGamesettings() {
    std::vector<CashItem> items;
    // "#" separates the packages, and commas the fields within each one.
    for (const std::string& package : split(_config.getSetting("cashItems"), "#")) {
        items.push_back(parsePackage(package));
    }
    setCashItems(std::move(items));
}

void CashItemManager::setPaymentSettings(const gameserver::TypedObject& settings) {
    _paymentWallURL = settings.getText("url");
    _paymentWallWidth = settings.getInt("width");
    _paymentWallHeight = settings.getInt("height");
}

void CashItemManager::setCashItems(std::vector<CashItem> items) {
    _items = items.empty() ? placeholders() : std::move(items);
    // The event carries a pointer to the stored list, not a copy of it.
    ExtensionResponseEvent(ExtensionResponseEvent::CASH_ITEMS_RECEIVED, &*_items).dispatchOn(*this);
}

} // namespace brisvale::multiplayer
