#pragma once

#include "standins/web/http/Reply.h"
#include "standins/web/http/Request.h"
#include "standins/web/ranking/RankingStore.h"

#include <mutex>

namespace brisvale {
class Clock;
}

namespace brisvale::standins {

/// The stand-in for the ranking web service: logins, club choices and results in, tables and rankings out. As the
/// protocol has no authentication, it believes whoever can reach it. Safe to call from any thread.
class RankingService final {
public:
    /// The first step of every path.
    static constexpr std::string_view SERVLET = "QuorvikServlet";
    /// The `errorCode` of a link to an identity that is another player's.
    static constexpr std::int32_t ALREADY_IN_USE = 3;

    RankingService(const std::string& databasePath, const Clock& clock) : _clock(clock), _store(databasePath) {}

    /// Throws a `Refusal`, and then has changed nothing.
    Reply answer(const Request& request);

private:
    Reply clubList(const Request& request);
    Reply clubTable(const Request& request);
    Reply login(const Request& request);
    Reply linkAccount(const Request& request);
    Reply chooseClub(const Request& request);
    Reply addResult(const Request& request);
    Reply fameRanking(const Request& request);
    Reply bestFameRanking(const Request& request);

    Reply rankingPage(const Request& request, RankingStore::Order order);
    std::int32_t firstRank(const Request& request, const RankingStore::Ranking& ranking, std::int32_t count);
    Season currentSeason() const;
    Season seasonIn(const Request& request) const;
    RankingStore::Player playerIn(const Request& request, std::string_view field);

    const Clock& _clock;
    std::mutex _mutex;
    RankingStore _store;
};

} // namespace brisvale::standins
