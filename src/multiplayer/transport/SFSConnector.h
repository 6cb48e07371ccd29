/*
 * Declares the class through which the rest of the program talks to the game server. It implements
 * `ServerInterface` and adds some calls of its own, which need the concrete type. Its only state
 * is the owned `Transport`, whose parts hold the connection, the sync state and the rest. Calls go
 * down from here into the parts, while events come back up through the `ServerInterface` reference
 * that `Transport` is given at construction.
 */
#pragma once

#include "multiplayer/model/ServerInterface.h"
#include "platform/gameserver/Traffic.h"

namespace brisvale::multiplayer {

class OfflineHandler;
// Declared only, so that including this header does not pull in the headers of all the parts.
struct Transport;

/// `ServerInterface` over the game-server client. It is only a front: `Transport` lists the parts that do the work.
class SFSConnector final : public ServerInterface {
public:
    // Neither the connector nor this object is copied: `Transport` holds references to both, so
    // the connector must outlive this object.
    explicit SFSConnector(Connector& connector);
    ~SFSConnector() override;

    bool connected() const override;
    int status() const override;
    int lastStatus() const override;
    void sendPublicChatMessage(Text text) override;
    void sendPrivateChatMessage(Text text, Text receiverId) override;
    void QuickStart() override;
    void removeQuickStart() override;
    void challengePlayers(const Players& players) override;
    void removeChallenges(const Players& players) override;
    void acceptChallenge(Text opponentId) override;
    void changeServer(Text lobby) override;
    void leaveGame() override;
    void gameCommand(Text receiverId, const GameObject& command) override;
    void gameStatusUpdate(Text receiverId, const GameObject& status) override;
    void setPlaying(bool playing) override;
    void gameEnded(Text receiverId, Text winnerId) override;
    void playAgain(Text receiverId) override;
    void connect(const SocialUser& user) override;
    void disconnect() override;
    std::vector<const gameserver::User*> getSFSUserList() const override;
    void sendSurrender(Text receiverId) override;
    void sendXPGranted(Text receiverId, int amount, Text reasonId) override;
    void informServerGameEnded(Text firstId, Text secondId, Text winnerId) override;
    void informServerGameStarted(Text firstId, Text secondId) override;
    void informServerXPGranted(int amount, Text reasonId) override;
    void getUserData(Texts socialIds) override;
    void saveUserSetting(Text key, Text value) override;
    void setGameVariables(const GameObject& variables) override;
    void getDailyBonusStatus() override;
    void claimDailyBonus() override;
    void syncFBFriends(Texts names) override;
    void removeBuddies(Texts names) override;
    // Default arguments of virtual functions are picked by the static type of the call, not by the
    // object. The default here must therefore match the one in `ServerInterface`, or the same call
    // would differ between a base reference and this class. The same holds for `grantCurrency` and
    // `Ping`.
    void buyCurrencyItem(int itemId, int amount, bool hard = false) override;
    void grantCurrency(int amount, bool hard = false) override;
    void resultBonus(int energy, int softCurrency, int hardCurrency, int points) override;
    void startSinglePlayerRoom() override;
    void joinChat() override;
    void leaveChat() override;
    // Has an effect on the player's state only when offline play is possible; see `Sync::sync` for
    // what each value discards.
    void sync(bool useServer) override;
    void Ping(PongCallback callback = {}) override;
    void requestMatchMakeRoom() override;
    void joinServer(Text room) override;
    void leaveMatchMaking() override;
    void sendMatchMakeData(int playerValue, int range) override;
    void updateMatchMakePlayerList() override;
    void sendMatchInvite(Text opponentId) override;
    void getRankingTable(Text league, int pageSize, int start) override;
    void setRanking(Text league, int ranking) override;
    void getRanking(Text league) override;
    void requestLigaStats(Text league) override;
    void setLigaResult(Text league, int result) override;
    PlayerPtr getPlayerBySFSId(Text userId) override;
    void requestTrainingsMatch(Text challengerId, Text receiverId) override;
    void acceptTrainingsChallenge(Text opponentId) override;
    void sendAliveCheck() override;
    void registerPushNotifications(Text deviceType, Text deviceId, Text language) override;
    void preparePushNotification(Text message, const std::vector<PushParameter>& parameters, int time) override;
    void accountTransfer(const SocialUser& newUser) override;
    void setKeepAlive(bool keepAlive) override;
    bool keepAlive() const override;
    double overallPing() const override;

    // Beyond the contract

    void getGameSettings();
    void getUserSettings();
    void getCashItems();
    void getCurrencyItems();
    void getPaymentURL(Text clientType);
    void updateTrainingsChallenge(const Players& players);
    // Public so that a join can be reported from outside the session's own signal.
    void onJoin(const gameserver::Room& room);
    void onJoinError(Text error);
    int repeatedBuyCount() const;
    void setRepeatedBuyCount(int count);
    /// Null unless offline play is possible.
    OfflineHandler* offlineHandler() const;
    gameserver::Traffic traffic() const;

private:
    // Sole owner of the parts. Since `Transport` is incomplete here, constructor and destructor
    // have to be defined in the source file, and the class cannot be copied.
    std::unique_ptr<Transport> _parts;
};

} // namespace brisvale::multiplayer
