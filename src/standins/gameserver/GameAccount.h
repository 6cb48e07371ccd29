#pragma once

#include "platform/gameserver/TypedObject.h"

#include <deque>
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

/// The ids of the transactions that an account has had applied, so that one sent again, when its confirmation was lost,
/// counts once. A client sends again only what it made since the last id that it has seen confirmed, so the oldest
/// beyond a bound can be forgotten.
class TransactionIds final {
public:
    static constexpr std::size_t KEPT = 4096;

    /// False when it is known already.
    bool add(const std::string& id) {
        if (!_known.insert(id).second) {
            return false;
        }
        _order.push_back(id);
        if (_order.size() > KEPT) {
            _known.erase(_order.front());
            _order.pop_front();
        }
        return true;
    }

private:
    std::set<std::string, std::less<>> _known;
    /// Oldest first.
    std::deque<std::string> _order;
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
    TransactionIds appliedTransactions;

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
