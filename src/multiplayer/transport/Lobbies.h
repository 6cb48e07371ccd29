#pragma once

#include "multiplayer/transport/TransportPart.h"

namespace brisvale::multiplayer {

/// The lobbies and their players, the own user variables, and challenges: a user challenges others by listing their
/// ids in its variable "challengeIds".
class Lobbies final : public TransportPart {
public:
    using TransportPart::TransportPart;

    void attach(gameserver::Session& session, Handles& listeners);
    void listLobbies();
    void changeServer(Text lobby);
    void joinChat();
    void leaveChat() { leaveRoomsOf(LOBBY_GROUP); }
    /// The lobby joined last; empty before any.
    const std::string& current() const { return _current; }
    std::vector<const gameserver::User*> users() const;
    PlayerPtr getPlayerBySFSId(Text userId) const;

    void quickStart();
    void removeQuickStart();
    void challengePlayers(const Players& challenged);
    void removeChallenges(const Players& challenged);
    void updateTrainingsChallenge(const Players& challenged);

    void setPlaying(bool playing);
    void setGameVariables(const GameObject& variables);
    void sendAliveCheck();

    void onJoined(const gameserver::Room& room);
    void onUserEntered(const gameserver::User& user);
    void onUserLeft(const gameserver::User& user);

private:
    void onUserVariables(const gameserver::User& user);
    void markChallenged(Player& player, bool challenged);
    void publishChallenges();
    PlayerPtr playerOf(const gameserver::User& user) const;

    std::string _current;
    bool _quickStart = false;
    /// As last sent. The server's echo lags, and a second change that built on it would undo the first.
    std::vector<std::string> _challengeIds;
};

} // namespace brisvale::multiplayer
