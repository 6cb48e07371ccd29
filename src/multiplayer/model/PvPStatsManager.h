#pragma once

#include "multiplayer/model/Forward.h"

#include <optional>
#include <string>

namespace brisvale::multiplayer {

/// How many matches were played, and how they ended.
struct GamePlayStats {
    int gamePlays = 0;
    int won = 0;
    int lost = 0;
    int draw = 0;
    bool operator==(const GamePlayStats&) const = default;
};

/// The league in which the player has the most of something, and how much.
struct BestOfStats {
    std::string liga;
    int value = 0;
    bool operator==(const BestOfStats&) const = default;
};

/// The player's league statistics as the server last reported them; none before that.
class PvPStatsManager final {
public:
    explicit PvPStatsManager(ServerInterface& transport) : _transport(transport) {}

    void requestActValues(const std::string& league);
    void setPvPStats(GamePlayStats total, GamePlayStats current, BestOfStats mostGames, BestOfStats mostWins,
                     BestOfStats mostLosses);

    const std::optional<GamePlayStats>& total() const { return _total; }
    const std::optional<GamePlayStats>& current() const { return _current; }
    const std::optional<BestOfStats>& maxGamePlays() const { return _maxGamePlays; }
    const std::optional<BestOfStats>& maxWonStats() const { return _maxWon; }
    const std::optional<BestOfStats>& maxLostStats() const { return _maxLost; }

private:
    ServerInterface& _transport;
    std::optional<GamePlayStats> _total;
    std::optional<GamePlayStats> _current;
    std::optional<BestOfStats> _maxGamePlays;
    std::optional<BestOfStats> _maxWon;
    std::optional<BestOfStats> _maxLost;
};

} // namespace brisvale::multiplayer
