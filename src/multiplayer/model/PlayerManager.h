#pragma once

#include "multiplayer/model/Player.h"

namespace brisvale::multiplayer {

/// The people that the framework knows: the local player, the others in the lobby and in the matchmaking room, and who
/// has asked for a training match. It raises `PlayerListEvent`s and "levelUp". A look-up that finds nobody gives null.
class PlayerManager final : public EventDispatcher {
public:
    explicit PlayerManager(Connector& connector) : _connector(connector) {}

    /// True while the framework is changing player records.
    bool userUpdateAuthorized() const { return _userUpdateAuthorized; }

    /// The lobby's players in the order of their arrival, then the local one. None before the first lobby.
    std::optional<Players> playerList() const;
    const PlayerPtr& GetMe() const { return _me; }
    /// The local player's user id; empty when there is none.
    std::string myId() const { return _me ? _me->userId() : std::string(); }
    PlayerPtr GetPlayerById(std::string_view userId) const;
    PlayerPtr GetPlayerByName(std::string_view displayName) const;
    PlayerPtr GetPlayerBySFSName(std::string_view loginName) const;
    /// Also finds the users of the other joined rooms.
    PlayerPtr GetMatchMakePlayer(const std::string& userId) const;
    /// Empties the lobby.
    void reset() { _lobby.emplace(); }

    /// Sorts them by how near their value is to the local player's.
    void setMatchMakePlayerList(Players players);
    /// With a transport, has it refresh the list first.
    const std::optional<Players>& getMatchMakePlayerList(ServerInterface* transport = nullptr);

    void challengePlayerForTraining(const std::string& userId);
    Players getChallengedTrainingsPlayer() const;
    Players getTrainingRequests();
    void setTrainingsRequest(const std::string& userId);
    void removeTrainingRequests();
    void removeTrainingsRequest(const std::string& userId);

    // For the framework

    void lockUserUpdate(bool lock) { _userUpdateAuthorized = !lock; }
    void setPlayerList(Players players);
    PlayerPtr addPlayer(const PlayerPtr& player);
    void removePlayer(std::string_view userId);
    void SetMe(PlayerPtr player);
    Players GetChallengingPlayers() const;
    /// `playerList` without the local player.
    Players others() const { return _lobby.value_or(Players{}); }

private:
    using Field = const std::string& (Player::*)() const;

    PlayerPtr find(Field field, std::string_view value) const;
    Players othersThat(bool (Player::*test)() const) const;
    Players listed() const { return playerList().value_or(Players{}); }
    void watchLobby();

    Connector& _connector;
    bool _userUpdateAuthorized = false;
    std::optional<Players> _lobby;
    PlayerPtr _me;
    std::optional<Players> _matchMakePlayers;
    std::vector<std::string> _trainingRequests;
    Handle _lobbyWatch;
    Handles _followMe;
};

/// Keeps `userUpdateAuthorized` true for as long as it lives.
class UserUpdate final {
public:
    explicit UserUpdate(PlayerManager& players) : _players(players), _nested(players.userUpdateAuthorized()) {
        _players.lockUserUpdate(false);
    }
    ~UserUpdate() { _players.lockUserUpdate(!_nested); }
    UserUpdate(const UserUpdate&) = delete;
    UserUpdate& operator=(const UserUpdate&) = delete;

private:
    PlayerManager& _players;
    bool _nested;
};

} // namespace brisvale::multiplayer
