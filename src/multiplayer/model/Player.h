#pragma once

#include "multiplayer/model/GameObject.h"
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace brisvale::multiplayer {

/// A user of the game server, a player of an offline session, or a host's bot.
class Player final : public EventDispatcher {
public:
    static constexpr int MAX_SCORE = 99999;

    Player(std::string userId, std::string sfsName, bool me, bool guest, bool admin);

    static PlayerPtr getPlayerFromRawData(const Value& raw);
    /// The local player of a login without a server, from its `SocialUser` record.
    static PlayerPtr createNewOfflinePlayer(const Value& socialUser);
    /// What a snapshot keeps of a player: the values as stored, not as read.
    Value serializedData() const;

    /// Tells listeners that the player has changed.
    void updated();

    /// The server's user id in decimal; offline, the social id.
    const std::string& userId() const { return _userId; }
    void setUserId(std::string id) { _userId = std::move(id); }
    /// The login name on the server.
    const std::string& sfsName() const { return _sfsName; }
    const std::string& displayName() const { return _displayName; }
    void setDisplayName(std::string name) { _displayName = std::move(name); }
    const std::string& UID() const { return _databaseId; } // NOLINT(readability-identifier-naming)
    void setDatabaseId(std::string id) { _databaseId = std::move(id); }
    bool me() const { return _me; }
    void setMe(bool me) { _me = me; }
    bool registered() const { return _registered; }
    void setRegistered(bool registered) { _registered = registered; }
    bool admin() const { return _admin; }

    std::string avatarUrl() const { return _registered ? _avatarUrl : std::string(); }
    void setAvatarUrl(std::string url) { _avatarUrl = std::move(url); }
    const std::string& profileURL() const { return _profileURL; }
    void setProfileURL(std::string url) { _profileURL = std::move(url); }
    const std::string& language() const { return _language; }
    void setLanguage(std::string language) { _language = std::move(language); }
    const std::string& socialOrigin() const { return _socialOrigin; }
    void setSocialOrigin(std::string origin) { _socialOrigin = std::move(origin); }
    const std::string& socialId() const { return _socialId; }
    void setSocialId(std::string id) { _socialId = std::move(id); }
    const std::string& currency() const { return _currency; }
    void setCurrency(std::string currency) { _currency = std::move(currency); }

    int score() const { return std::min(_score, MAX_SCORE); }
    void setScore(int score) { _score = score; }
    /// Adds to the stored score, which may lie above what `score` reads.
    void addScore(int points);
    int level() const { return std::max(_level, 0); }
    void setLevel(int level);
    /// The points at which the next level begins, and at which this one began.
    int nextLevel() const { return _nextLevel; }
    void setNextLevel(int points) { _nextLevel = points; }
    int lastLevel() const { return _lastLevel; }
    void setLastLevel(int points) { _lastLevel = points; }
    /// The level, with the progress toward the next as its fraction.
    double fractalLevel() const;

    int gamesPlayed() const { return _gamesPlayed; }
    void setGamesPlayed(int count) { _gamesPlayed = count; }
    int gamesWon() const { return _gamesWon; }
    void setGamesWon(int count) { _gamesWon = count; }
    int gamesLost() const { return _gamesLost; }
    void setGamesLost(int count) { _gamesLost = count; }
    int gamesDraw() const { return _gamesDraw; }
    void setGamesDraw(int count) { _gamesDraw = count; }

    /// This player challenges the local one.
    bool isChallenging() const { return _isChallenging && !_isPlaying; }
    void setIsChallenging(bool challenging) { _isChallenging = challenging; }
    /// The local player challenges this one.
    bool isChallenged() const { return _isChallenged; }
    void setIsChallenged(bool challenged) { _isChallenged = challenged; }
    bool isPlaying() const { return _isPlaying; }
    void setIsPlaying(bool playing) { _isPlaying = playing; }
    /// This player asked the local one for a training match.
    bool reqTraining() const { return _reqTraining; }
    void setReqTraining(bool requested) { _reqTraining = requested; }
    /// The local player asked this one.
    bool isAskedTraining() const { return _isAskedTraining; }
    void setIsAskedTraining(bool asked) { _isAskedTraining = asked; }

    const std::optional<GameObject>& gameVariables() const { return _gameVariables; }
    /// The local player's are shared with the other users.
    void setGameVariables(const GameObject& variables);
    /// These two are -1 until published.
    int playerValue() const { return _playerValue; }
    void setPlayerValue(int value) { _playerValue = value; }
    int matchMakingRange() const { return _matchMakingRange; }
    void setMatchMakingRange(int range) { _matchMakingRange = range; }

    /// Raised by a local player only, for the `PlayerManager` that holds it.
    Signal<> levelRose;
    Signal<const GameObject&> gameVariablesSet;

private:
    std::string _userId;
    std::string _sfsName;
    std::string _displayName;
    std::string _databaseId;
    bool _me;
    bool _registered;
    bool _admin;
    std::string _avatarUrl;
    std::string _profileURL;
    std::string _language = "en";
    std::string _socialOrigin;
    std::string _socialId;
    std::string _currency;
    int _score = 0;
    int _level = -1;
    int _nextLevel = 0;
    int _lastLevel = 0;
    int _gamesPlayed = 0;
    int _gamesWon = 0;
    int _gamesLost = 0;
    int _gamesDraw = 0;
    bool _isChallenging = false;
    bool _isChallenged = false;
    bool _isPlaying = false;
    bool _reqTraining = false;
    bool _isAskedTraining = false;
    std::optional<GameObject> _gameVariables;
    int _playerValue = -1;
    int _matchMakingRange = -1;
};

} // namespace brisvale::multiplayer
