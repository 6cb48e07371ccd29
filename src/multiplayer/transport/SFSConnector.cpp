/*
 * Carries calls made on the server interface over to the parts that `Transport` bundles behind
 * `_parts`. Messages to the other player's client go through `peers`, game rooms through `rooms`,
 * lobby matters through `lobbies`, and commands to the server through `requests`. No results are
 * cached here, so a query reads the part or the client at the time of the call. Incoming traffic
 * takes another road: `Transport::attach` wires the session's signals straight to the parts, which
 * can raise events on this object through `Transport::events`.
 */
#include "multiplayer/transport/SFSConnector.h"

#include "multiplayer/transport/Transport.h"
#include "platform/gameserver/Client.h"

namespace brisvale::multiplayer {

// `Transport` keeps `*this` as the target of its events. `_parts` is not set until its constructor
// returns, so no part may call back into this object while it is being built.
SFSConnector::SFSConnector(Connector& connector) : _parts(std::make_unique<Transport>(connector, *this)) {}

// Defaulted here rather than in the header because deleting `_parts` needs the complete
// `Transport`, which the header only declares.
SFSConnector::~SFSConnector() = default;

// Asks the client itself, whereas `status` and `lastStatus` report what the connection part has
// recorded.
bool SFSConnector::connected() const {
    return _parts->connection.client().connected();
}

int SFSConnector::status() const {
    return _parts->connection.status();
}

int SFSConnector::lastStatus() const {
    return _parts->connection.lastStatus();
}

void SFSConnector::sendPublicChatMessage(Text text) {
    _parts->chat.sendPublic(text);
}

void SFSConnector::sendPrivateChatMessage(Text text, Text receiverId) {
    _parts->chat.sendPrivate(text, receiverId);
}

void SFSConnector::QuickStart() {
    _parts->lobbies.quickStart();
}

void SFSConnector::removeQuickStart() {
    _parts->lobbies.removeQuickStart();
}

void SFSConnector::challengePlayers(const Players& players) {
    _parts->lobbies.challengePlayers(players);
}

void SFSConnector::removeChallenges(const Players& players) {
    _parts->lobbies.removeChallenges(players);
}

void SFSConnector::acceptChallenge(Text opponentId) {
    _parts->rooms.acceptChallenge(opponentId);
}

void SFSConnector::changeServer(Text lobby) {
    _parts->lobbies.changeServer(lobby);
}

void SFSConnector::leaveGame() {
    _parts->rooms.leaveGame();
}

// Goes to the opponent's client as a private message, not to the server's own logic as the calls
// on `requests` do.
void SFSConnector::gameCommand(Text receiverId, const GameObject& command) {
    _parts->peers.gameCommand(receiverId, command);
}

void SFSConnector::gameStatusUpdate(Text receiverId, const GameObject& status) {
    _parts->peers.gameStatusUpdate(receiverId, status);
}

void SFSConnector::setPlaying(bool playing) {
    _parts->lobbies.setPlaying(playing);
}

// Tells only the other client. The server is told separately, through `informServerGameEnded`, and
// neither call here triggers the other.
void SFSConnector::gameEnded(Text receiverId, Text winnerId) {
    _parts->peers.gameEnded(receiverId, winnerId);
}

void SFSConnector::playAgain(Text receiverId) {
    _parts->peers.playAgain(receiverId);
}

void SFSConnector::connect(const SocialUser& user) {
    _parts->connection.connect(user);
}

void SFSConnector::disconnect() {
    _parts->connection.disconnect();
}

std::vector<const gameserver::User*> SFSConnector::getSFSUserList() const {
    return _parts->lobbies.users();
}

void SFSConnector::sendSurrender(Text receiverId) {
    _parts->peers.sendSurrender(receiverId);
}

// The peer's half of an experience grant; `informServerXPGranted` is the server's half and takes
// no receiver.
void SFSConnector::sendXPGranted(Text receiverId, int amount, Text reasonId) {
    _parts->peers.sendXPGranted(receiverId, amount, reasonId);
}

void SFSConnector::informServerGameEnded(Text firstId, Text secondId, Text winnerId) {
    _parts->rooms.informServerGameEnded(firstId, secondId, winnerId);
}

void SFSConnector::informServerGameStarted(Text firstId, Text secondId) {
    _parts->rooms.informServerGameStarted(firstId, secondId);
}

void SFSConnector::informServerXPGranted(int amount, Text reasonId) {
    _parts->requests.grantXp(amount, reasonId);
}

void SFSConnector::getUserData(Texts socialIds) {
    _parts->requests.getUserData(socialIds);
}

void SFSConnector::saveUserSetting(Text key, Text value) {
    _parts->requests.saveUserSetting(key, value);
}

// Handled by the lobby part, not by `rooms`, so a change to game variables belongs in `Lobbies`.
void SFSConnector::setGameVariables(const GameObject& variables) {
    _parts->lobbies.setGameVariables(variables);
}

void SFSConnector::getDailyBonusStatus() {
    _parts->requests.getDailyBonusStatus();
}

void SFSConnector::claimDailyBonus() {
    _parts->requests.claimDailyBonus();
}

void SFSConnector::syncFBFriends(Texts names) {
    _parts->buddies.syncFBFriends(names);
}

void SFSConnector::removeBuddies(Texts names) {
    _parts->buddies.removeBuddies(names);
}

void SFSConnector::buyCurrencyItem(int itemId, int amount, bool hard) {
    _parts->requests.buyCurrencyItem(itemId, amount, hard);
}

void SFSConnector::grantCurrency(int amount, bool hard) {
    _parts->requests.grantCurrency(amount, hard);
}

void SFSConnector::resultBonus(int energy, int softCurrency, int hardCurrency, int points) {
    _parts->requests.resultBonus(energy, softCurrency, hardCurrency, points);
}

void SFSConnector::startSinglePlayerRoom() {
    _parts->rooms.startSinglePlayerRoom();
}

void SFSConnector::joinChat() {
    _parts->lobbies.joinChat();
}

void SFSConnector::leaveChat() {
    _parts->lobbies.leaveChat();
}

// Settles the choice that `Sync` leaves open when it raises SYNC_NEEDED. With true, the queued
// offline transactions are dropped and the server's state is taken; with false, the local state is
// restored and uploaded in place of the server's. Both discard the queue, so the call cannot be
// taken back. Without offline play it merely ends the sync in progress, and `useServer` makes no
// difference.
void SFSConnector::sync(bool useServer) {
    _parts->sync.sync(useServer);
}

// The callback arrives by value, so it is moved on to avoid a second copy.
void SFSConnector::Ping(PongCallback callback) {
    _parts->keepAlive.ping(std::move(callback));
}

void SFSConnector::requestMatchMakeRoom() {
    _parts->matchmaking.request();
}

void SFSConnector::joinServer(Text room) {
    _parts->matchmaking.join(room);
}

void SFSConnector::leaveMatchMaking() {
    _parts->matchmaking.leave();
}

void SFSConnector::sendMatchMakeData(int playerValue, int range) {
    _parts->matchmaking.publish(playerValue, range);
}

void SFSConnector::updateMatchMakePlayerList() {
    _parts->matchmaking.updatePlayerList();
}

void SFSConnector::sendMatchInvite(Text opponentId) {
    _parts->rooms.sendMatchInvite(opponentId);
}

void SFSConnector::getRankingTable(Text league, int pageSize, int start) {
    _parts->requests.getRankingTable(league, pageSize, start);
}

void SFSConnector::setRanking(Text league, int ranking) {
    _parts->requests.setRanking(league, ranking);
}

void SFSConnector::getRanking(Text /*league*/) {}

void SFSConnector::requestLigaStats(Text league) {
    _parts->requests.requestLigaStats(league);
}

void SFSConnector::setLigaResult(Text league, int result) {
    _parts->requests.setLigaResult(league, result);
}

PlayerPtr SFSConnector::getPlayerBySFSId(Text userId) {
    return _parts->lobbies.getPlayerBySFSId(userId);
}

// The request travels from client to client, but accepting it concerns a room, which is why
// `acceptTrainingsChallenge` goes to `rooms` instead.
void SFSConnector::requestTrainingsMatch(Text challengerId, Text receiverId) {
    _parts->peers.requestTrainingsMatch(challengerId, receiverId);
}

void SFSConnector::acceptTrainingsChallenge(Text opponentId) {
    _parts->rooms.acceptTrainingsChallenge(opponentId);
}

// Belongs to the lobby part and is separate from `keepAlive`, which handles pings and the enabled
// flag.
void SFSConnector::sendAliveCheck() {
    _parts->lobbies.sendAliveCheck();
}

void SFSConnector::registerPushNotifications(Text deviceType, Text deviceId, Text language) {
    _parts->requests.registerPushNotifications(deviceType, deviceId, language);
}

void SFSConnector::preparePushNotification(Text message, const std::vector<PushParameter>& parameters, int time) {
    _parts->requests.preparePushNotification(message, parameters, time);
}

void SFSConnector::accountTransfer(const SocialUser& newUser) {
    _parts->requests.accountTransfer(newUser);
}

void SFSConnector::setKeepAlive(bool keepAlive) {
    _parts->keepAlive.setEnabled(keepAlive);
}

bool SFSConnector::keepAlive() const {
    return _parts->keepAlive.enabled();
}

double SFSConnector::overallPing() const {
    return _parts->keepAlive.overallPing();
}

void SFSConnector::getGameSettings() {
    _parts->requests.getGameSettings();
}

// `Sync` sends the same request after the queued transactions and takes its answer as the end of
// the replay, so the order of this request among the others matters.
void SFSConnector::getUserSettings() {
    _parts->requests.getUserSettings();
}

void SFSConnector::getCashItems() {
    _parts->requests.getCashItems();
}

void SFSConnector::getCurrencyItems() {
    _parts->requests.getCurrencyItems();
}

void SFSConnector::getPaymentURL(Text clientType) {
    _parts->requests.getPaymentURL(clientType);
}

void SFSConnector::updateTrainingsChallenge(const Players& players) {
    _parts->lobbies.updateTrainingsChallenge(players);
}

// Enters at the same point as the session's `roomJoined` signal, so a room passed in by hand goes
// through the same check for a misled join and the same choice by group.
void SFSConnector::onJoin(const gameserver::Room& room) {
    _parts->onJoin(room);
}

// Goes straight to `rooms`, since an error text carries no room group to choose a part by.
void SFSConnector::onJoinError(Text error) {
    _parts->rooms.onJoinError(error);
}

int SFSConnector::repeatedBuyCount() const {
    return _parts->replies.repeatedBuyCount();
}

void SFSConnector::setRepeatedBuyCount(int count) {
    _parts->replies.setRepeatedBuyCount(count);
}

// `Transport` keeps ownership: the caller must not delete the pointer or use it after this object
// is gone.
OfflineHandler* SFSConnector::offlineHandler() const {
    return _parts->offline.get();
}

gameserver::Traffic SFSConnector::traffic() const {
    return _parts->connection.client().traffic();
}

} // namespace brisvale::multiplayer
