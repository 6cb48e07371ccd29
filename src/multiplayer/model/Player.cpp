/*
 * Turns stored or social records into players and back, and decides which changes are announced.
 * `setLevel` and `setGameVariables` raise a signal for the local player alone, and `PlayerManager`
 * passes it on as an event or to the transport. Other listeners hear of a change when somebody
 * calls `updated`.
 */
#include "multiplayer/model/Player.h"

#include "multiplayer/model/Events.h"
#include "platform/core/Numbers.h"

namespace brisvale::multiplayer {

Player::Player(std::string userId, std::string sfsName, bool me, bool guest, bool admin)
    : _userId(std::move(userId)), _sfsName(std::move(sfsName)), _me(me), _registered(!guest), _admin(admin) {}

// Writes the fields directly, so restoring a level does not raise `levelRose`. What the record
// does not carry, such as the game variables and the challenge flags, starts at its default.
PlayerPtr Player::getPlayerFromRawData(const Value& raw) {
    // The constructor takes a guest flag while the record holds the opposite, hence the negation.
    auto player = std::make_shared<Player>(raw["_userId"].asText(), raw["_sfsName"].asText(), raw["_me"].asBool(),
                                           !raw["_registered"].asBool(), raw["_admin"].asBool());
    player->_displayName = raw["_displayName"].asText();
    player->_avatarUrl = raw["_avatarUrl"].asText();
    player->_profileURL = raw["_profileURL"].asText();
    player->_language = raw["_language"].asText();
    player->_socialOrigin = raw["_socialOrigin"].asText();
    player->_socialId = raw["_socialId"].asText();
    player->_currency = raw["_currency"].asText();
    player->_score = raw["_score"].asInt();
    player->_level = raw["_level"].asInt();
    player->_nextLevel = raw["_nextLevel"].asInt();
    player->_lastLevel = raw["_lastLevel"].asInt();
    player->_gamesPlayed = raw["_gamesPlayed"].asInt();
    player->_gamesWon = raw["_gamesWon"].asInt();
    player->_gamesLost = raw["_gamesLost"].asInt();
    player->_gamesDraw = raw["_gamesDraw"].asInt();
    return player;
}

// One id serves as user id, login name and social id. The level stays at -1, which `level` reads
// as 0.
PlayerPtr Player::createNewOfflinePlayer(const Value& socialUser) {
    const std::string id = socialUser["id"].asText();
    auto player = std::make_shared<Player>(id, id, /*me=*/true, /*guest=*/false, /*admin=*/false);
    player->_displayName = socialUser["name"].asText();
    player->_avatarUrl = socialUser["picture"].asText();
    player->_profileURL = socialUser["link"].asText();
    player->_language = socialUser["_language"].asText();
    player->_socialOrigin = socialUser["socialOrigin"].asText();
    player->_socialId = id;
    return player;
}

// The keys must match those in `getPlayerFromRawData`. A stored score of 120000 is written as
// such, though `score` reads 99999.
Value Player::serializedData() const {
    return Value::Record{
        {"_userId", _userId},
        {"_sfsName", _sfsName},
        {"_displayName", _displayName},
        {"_me", _me},
        {"_registered", _registered},
        {"_admin", _admin},
        {"_avatarUrl", _avatarUrl},
        {"_profileURL", _profileURL},
        {"_language", _language},
        {"_socialOrigin", _socialOrigin},
        {"_socialId", _socialId},
        {"_currency", _currency},
        {"_score", _score},
        {"_level", _level},
        {"_nextLevel", _nextLevel},
        {"_lastLevel", _lastLevel},
        {"_gamesPlayed", _gamesPlayed},
        {"_gamesWon", _gamesWon},
        {"_gamesLost", _gamesLost},
        {"_gamesDraw", _gamesDraw},
    };
}

void Player::updated() {
    PlayerEvent(PlayerEvent::UPDATED).dispatchOn(*this);
}

void Player::addScore(int points) {
    _score = wrappingAdd(_score, points);
}

// A level of -1 is one not set yet: going from -1 to 5 raises nothing, going from 5 to 6 does.
void Player::setLevel(int level) {
    const bool rose = _me && _level >= 0 && level > _level;
    _level = level;
    if (rose) {
        levelRose.emit();
    }
}

// With level 4, begun at 100 points and ending at 300, a score of 150 gives 4 + 50 / 200 = 4.25.
// Equal bounds, as in a new player, give the bare level instead of a division by zero.
double Player::fractalLevel() const {
    const int span = wrappingSubtract(_nextLevel, _lastLevel);
    const double progress = wrappingSubtract(score(), _lastLevel);
    return span == 0 ? level() : level() + progress / span;
}

void Player::setGameVariables(const GameObject& variables) {
    _gameVariables = variables;
    // Variables of other users are only stored; raising the signal for them would send them out as
    // the local player's own.
    if (_me) {
        gameVariablesSet.emit(variables);
    }
}

} // namespace brisvale::multiplayer
