#pragma once

#include "platform/storage/Database.h"
#include "standins/web/ranking/Season.h"

#include <optional>

namespace brisvale::standins {

/// The ranking service's data: clubs, players with their identities, and each season's fame. One thread at a time;
/// other processes may use the same file.
class RankingStore final {
public:
    struct Identity {
        std::string origin;
        std::string socialId;
    };

    struct Player {
        std::int32_t id = 0;
        std::string name;
        /// 0 for none.
        std::int32_t club = 0;
        std::int32_t maxDistance = 0;
    };

    struct Club {
        std::int32_t id = 0;
        std::string name;
        std::int32_t points = 0;
    };

    struct Score {
        std::string name;
        std::int32_t fame = 0;
        std::int32_t bestFame = 0;
    };

    enum class Order { SeasonFame, BestRun };

    /// The players who scored in a season. Of two with the same score, the one who joined first ranks higher.
    struct Ranking {
        Season season;
        Order order = Order::SeasonFame;
    };

    /// An empty path keeps everything in memory.
    explicit RankingStore(const std::string& path);

    void transaction(const std::function<void()>& work) { _database->transaction(work); }

    bool hasClub(std::int32_t id);
    /// Every club, best first.
    std::vector<Club> clubTable(Season season);

    std::optional<Player> player(std::int32_t id);
    std::optional<Player> player(const Identity& identity);
    Player addPlayer(const Identity& identity, const std::string& name);
    void addIdentity(const Player& player, const Identity& identity);
    void setClub(const Player& player, std::int32_t club);
    /// Counts for the player and for their present club. Sums stop at the largest number that a client can read.
    void addResult(Season season, const Player& player, std::int32_t distance, std::int32_t fame);

    std::int32_t rankedPlayers(Season season);
    /// Counted from 1; none for a player who has not scored.
    std::optional<std::int32_t> rankOf(const Ranking& ranking, const Player& player);
    std::vector<Score> page(const Ranking& ranking, std::int32_t firstRank, std::int32_t count);

private:
    std::unique_ptr<Database> _database;
};

} // namespace brisvale::standins
