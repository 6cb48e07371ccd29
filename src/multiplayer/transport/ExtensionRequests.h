#pragma once

#include "multiplayer/model/ServerInterface.h"
#include "multiplayer/transport/CachedRequest.h"
#include "multiplayer/transport/TransportPart.h"
#include "platform/gameserver/TypedObject.h"

namespace brisvale::multiplayer {

/// The requests to the zone's extension. Those that change the player's state carry a transaction id, are held back
/// during a synchronisation, and are queued for offline play.
class ExtensionRequests final : public TransportPart {
public:
    using TransportPart::TransportPart;

    void plain(std::string_view command, gameserver::TypedObject params = {});
    void sendManipulatingExtensionRequest(Text command, gameserver::TypedObject params = {});
    /// Transactions of this device made from now on get ids of a later time, even when the clock says otherwise.
    void makeIdsAfter(std::int64_t time);
    /// Carries out the requests that were made before there was a state to apply them to.
    void resumeDeferred();
    bool hasDeferred() const { return !_deferred.empty(); }
    void dropDeferred();

    void getCashItems();
    void getCurrencyItems();
    void getGameSettings();
    void getUserSettings();
    void getDailyBonusStatus();
    void getUserData(Texts socialIds);
    void getRankingTable(Text league, int pageSize, int start);
    void setRanking(Text league, int ranking);
    void requestLigaStats(Text league);
    void setLigaResult(Text league, int result);
    void registerPushNotifications(Text deviceType, Text deviceId, Text language);
    void preparePushNotification(Text message, const std::vector<PushParameter>& parameters, int time);
    void getPaymentURL(Text clientType);
    void accountTransfer(const SocialUser& newUser);
    /// The user of the running transfer, who is then forgotten; null when none runs.
    SocialUser takeTransferUser();

    void saveUserSetting(Text key, Text value);
    void buyCurrencyItem(int itemId, int amount, bool hard);
    void grantCurrency(int amount, bool hard);
    void resultBonus(int energy, int softCurrency, int hardCurrency, int points);
    void grantXp(int amount, Text reasonId);
    void claimDailyBonus();
    void uploadClientData();

private:
    std::vector<CachedRequest> _deferred;
    /// The time in the newest transaction id, or in one that the next must come after.
    std::int64_t _lastIdTime = 0;
    SocialUser _transferUser;
};

} // namespace brisvale::multiplayer
