#pragma once

#include "multiplayer/model/Forward.h"
#include "platform/core/EventDispatcher.h"

#include <optional>
#include <string>

namespace brisvale::multiplayer {

/// A package that can be bought for real money.
struct CashItem {
    /// As shown to the player.
    std::string price;
    std::string id;
    std::string name;
    std::string description;
    std::string imageUrl;
    std::string itemType;
    int amount = 0;
    /// The product's ids in the two app stores and at the social network.
    std::string iosId;
    std::string androidId;
    std::string fbId;
    int premiumLevel = 0;

    static CashItem read(const gameserver::TypedObject& data);
};

/// The real-money packages, and the settings of the server's payment page. It raises "cashItemsReceived".
class CashItemManager final : public EventDispatcher {
public:
    explicit CashItemManager(const ConfigManager& config) : _config(config) {}

    /// None until the first list is set.
    const std::optional<std::vector<CashItem>>& items() const { return _items; }
    /// The first package whose id reads as that number, or null.
    const CashItem* getCashItemById(int id) const;
    /// Builds the list from the game setting "cashItems".
    void getItemsFromGamesettings();

    const std::string& paymentWallURL() const { return _paymentWallURL; }
    int paymentWallWidth() const { return _paymentWallWidth; }
    int paymentWallHeight() const { return _paymentWallHeight; }
    void setPaymentSettings(const gameserver::TypedObject& settings);
    const std::string& paymentClient() const { return _paymentClient; }
    void setPaymentClient(std::string client) { _paymentClient = std::move(client); }

    /// For the transport. Placeholders stand in for an empty list.
    void setCashItems(std::vector<CashItem> items);

private:
    const ConfigManager& _config;
    std::optional<std::vector<CashItem>> _items;
    std::string _paymentWallURL;
    int _paymentWallWidth = 0;
    int _paymentWallHeight = 0;
    std::string _paymentClient = "web";
};

} // namespace brisvale::multiplayer
