#pragma once

#include "kit/social/SocialUser.h"
#include "multiplayer/model/Forward.h"
#include "platform/core/EventDispatcher.h"

#include <string>

namespace brisvale::multiplayer {

/// Replaces one token of a push notification's template.
struct PushParameter {
    std::string token;
    std::string value;
};

/// The one way from the managers to the game server. Nothing blocks: a request is sent at once, dropped, or queued for
/// offline play, and answers come as calls into the managers or as events raised here. A user id is the server's
/// number for the user, in decimal.
class ServerInterface : public EventDispatcher {
public:
    using Text = const std::string&;
    using Texts = const std::vector<std::string>&;
    using PongCallback = std::function<void(double roundTripMs)>;

    virtual bool connected() const = 0;
    /// One of the status constants of `Connector`.
    virtual int status() const = 0;
    virtual int lastStatus() const = 0;
    virtual void sendPublicChatMessage(Text text) = 0;
    virtual void sendPrivateChatMessage(Text text, Text receiverId) = 0;
    virtual void QuickStart() = 0;
    virtual void removeQuickStart() = 0;
    virtual void challengePlayers(const Players& players) = 0;
    virtual void removeChallenges(const Players& players) = 0;
    virtual void acceptChallenge(Text opponentId) = 0;
    virtual void changeServer(Text lobby) = 0;
    virtual void leaveGame() = 0;
    virtual void gameCommand(Text receiverId, const GameObject& command) = 0;
    virtual void gameStatusUpdate(Text receiverId, const GameObject& status) = 0;
    virtual void setPlaying(bool playing) = 0;
    virtual void gameEnded(Text receiverId, Text winnerId) = 0;
    virtual void playAgain(Text receiverId) = 0;
    /// A null user logs in a guest.
    virtual void connect(const SocialUser& user) = 0;
    virtual void disconnect() = 0;
    /// The users of the joined lobby, valid until the next poll.
    virtual std::vector<const gameserver::User*> getSFSUserList() const = 0;
    virtual void sendSurrender(Text receiverId) = 0;
    virtual void sendXPGranted(Text receiverId, int amount, Text reasonId) = 0;
    /// An empty winner is a draw.
    virtual void informServerGameEnded(Text firstId, Text secondId, Text winnerId) = 0;
    virtual void informServerGameStarted(Text firstId, Text secondId) = 0;
    virtual void informServerXPGranted(int amount, Text reasonId) = 0;
    virtual void getUserData(Texts socialIds) = 0;
    virtual void saveUserSetting(Text key, Text value) = 0;
    virtual void setGameVariables(const GameObject& variables) = 0;
    virtual void getDailyBonusStatus() = 0;
    virtual void claimDailyBonus() = 0;
    /// Brings the buddy list to exactly these login names.
    virtual void syncFBFriends(Texts names) = 0;
    virtual void removeBuddies(Texts names) = 0;
    virtual void buyCurrencyItem(int itemId, int amount, bool hard = false) = 0;
    virtual void grantCurrency(int amount, bool hard = false) = 0;
    virtual void resultBonus(int energy, int softCurrency, int hardCurrency, int points) = 0;
    virtual void startSinglePlayerRoom() = 0;
    virtual void joinChat() = 0;
    virtual void leaveChat() = 0;
    /// The host's answer to "syncNeeded": keep the server's state, or keep the local state and upload it.
    virtual void sync(bool useServer) = 0;
    virtual void Ping(PongCallback callback = {}) = 0;
    virtual void requestMatchMakeRoom() = 0;
    virtual void joinServer(Text room) = 0;
    virtual void leaveMatchMaking() = 0;
    virtual void sendMatchMakeData(int playerValue, int range) = 0;
    virtual void updateMatchMakePlayerList() = 0;
    virtual void sendMatchInvite(Text opponentId) = 0;
    virtual void getRankingTable(Text league, int pageSize, int start) = 0;
    virtual void setRanking(Text league, int ranking) = 0;
    /// Sends nothing: the server has no request for the player's own rank.
    virtual void getRanking(Text league) = 0;
    virtual void requestLigaStats(Text league) = 0;
    virtual void setLigaResult(Text league, int result) = 0;
    /// The lobby's record of that user, else a new one for a user of another joined room, else null.
    virtual PlayerPtr getPlayerBySFSId(Text userId) = 0;
    virtual void requestTrainingsMatch(Text challengerId, Text receiverId) = 0;
    virtual void acceptTrainingsChallenge(Text opponentId) = 0;
    virtual void sendAliveCheck() = 0;
    virtual void registerPushNotifications(Text deviceType, Text deviceId, Text language) = 0;
    virtual void preparePushNotification(Text message, const std::vector<PushParameter>& parameters, int time) = 0;
    virtual void accountTransfer(const SocialUser& newUser) = 0;
    virtual void setKeepAlive(bool keepAlive) = 0;
    virtual bool keepAlive() const = 0;
    /// The mean of the last ten round trips in milliseconds; 0 before the first.
    virtual double overallPing() const = 0;
};

} // namespace brisvale::multiplayer
