#pragma once

#include "platform/gameserver/TypedObject.h"

#include <optional>
#include <set>

namespace brisvale::standins {

/// How many matches were played, and how they ended.
struct Tally {
    int played = 0;
    int won = 0;
    int lost = 0;
    int drawn = 0;

    /// 0 is a win, 1 a loss, and anything else a draw.
    void add(int result) {
        ++played;
        ++(result == 0 ? won : result == 1 ? lost : drawn);
    }
};

/// What the game server keeps of a player. A guest's lasts as long as the connection.
struct GameAccount {
    static constexpr int STARTING_SOFT_CURRENCY = 500;
    static constexpr int STARTING_HARD_CURRENCY = 20;

    struct League {
        Tally tally;
        std::optional<int> ranking;
    };

    int databaseId = 0;
    gameserver::TypedObject profile;
    int points = 0;
    Tally matches;
    std::map<std::string, League> leagues;

    int softCurrency = STARTING_SOFT_CURRENCY;
    int hardCurrency = STARTING_HARD_CURRENCY;
    std::map<int, int> items;
    std::map<std::string, std::string> settings;
    std::string lastTransactionId;

    /// Times are epoch milliseconds. An account that was never refilled fills up at its first login.
    int energy = 0;
    std::int64_t lastRefill = 0;
    std::int64_t lastDailyBonus = 0;
    std::int64_t lastLogin = 0;

    std::set<std::string> buddies;
    gameserver::TypedObject buddyVariables;
};

/// By login name: the social origin, "#" and the social id.
using GameAccounts = std::map<std::string, std::shared_ptr<GameAccount>, std::less<>>;

} // namespace brisvale::standins
