#pragma once

#include "standins/gameserver/Rooms.h"

namespace brisvale::standins {

/// The extension's rules for points, levels, energy, matches and the daily bonus.
class Progress final {
public:
    using Params = const gameserver::TypedObject&;

    Progress(Zone& zone, Rooms& rooms) : _zone(zone), _rooms(rooms) {}

    /// The user variables that the server sets.
    gameserver::TypedObject variablesOf(const GameAccount& account) const;
    void addPoints(Peer& peer, int points);
    /// Also refills by the time that has passed, and tells the player. A guest's energy is its own affair.
    void addEnergy(Peer& peer, int amount);

    /// Taken from the master of a game room, for those in it who play no other match.
    void gameStarted(Peer& peer, Params params, std::string_view roomName);
    /// Taken from the master of the match, or from whoever stays once the master has gone.
    void gameEnded(Peer& peer, Params params);
    void dailyBonusStatus(Peer& peer);
    /// Returns the soft currency that the claim is worth: 0 when it is too early.
    int claimDailyBonus(Peer& peer);

private:
    std::size_t levelOf(const GameAccount& account) const;
    bool isPlaying(const Peer& peer) const;
    bool mayEnd(const Peer& peer) const;
    std::int64_t timeToDailyBonus(const GameAccount& account) const;
    gameserver::TextArray activeFriends(const GameAccount& account);

    Zone& _zone;
    Rooms& _rooms;
    int _lastMatch = 0;
};

} // namespace brisvale::standins
