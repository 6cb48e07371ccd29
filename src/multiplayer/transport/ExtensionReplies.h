#pragma once

#include "multiplayer/transport/TransportPart.h"

namespace brisvale::multiplayer {

/// Takes the replies and pushes of the zone's extension to the managers and the host. A missing number or text reads
/// as empty; a reply that lacks an object or an array is traced and ignored.
class ExtensionReplies final : public TransportPart {
public:
    using Params = const gameserver::TypedObject&;
    using TransportPart::TransportPart;

    void handle(Text command, Params params);
    /// The next accepted game settings complete a login.
    void expectFirstSettings() { _gameSettingsAccepted = false; }
    /// Completes the login of a registered user, once the user settings are known.
    void reportUserSettings();

    /// How many of the next answers to a purchase raise no event.
    int repeatedBuyCount() const { return _repeatedBuyCount; }
    void setRepeatedBuyCount(int count) { _repeatedBuyCount = count; }

private:
    void onPong(Params params);
    void onRoomExtension(Params params);
    void onGameSettings(Params params);
    void onUserSettings(Params params);
    void onUserSettingSaved(Params params);
    void onCashItems(Params params);
    void onShopItems(Params params);
    void onBought(Params params);
    void onItems(Params params);
    void onSoftCurrency(Params params);
    void onHardCurrency(Params params);
    void onEnergy(Params params);
    void onDailyBonusStatus(Params params);
    void onDailyBonusClaimed(Params params);
    void onUserData(Params params);
    void onRankingTable(Params params);
    void onLeagueStatistics(Params params);
    void onZoneReloaded(Params params);
    void onTransactionId(Params params);
    void onAccountTransfer(Params params);
    void onPaymentWall(Params params);

    void acceptGameSettings();
    void completeLogin();
    bool hasArray(Params params, std::string_view key) const;
    bool hasObjects(Params params, std::initializer_list<std::string_view> keys) const;

    bool _gameSettingsAccepted = false;
    int _repeatedBuyCount = 0;
};

} // namespace brisvale::multiplayer
