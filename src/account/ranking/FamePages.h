#pragma once

#include "account/AccountContext.h"
#include "account/CallbackSlot.h"
#include "account/PlayerFameRankingEntry.h"

namespace brisvale {

/// Fetches pages of the two player rankings. A new request does not call off the ones before: an answer goes to the
/// latest callback of its ranking.
class FamePages final {
public:
    enum class Order { SeasonFame, BestRun };

    struct Page {
        bool currentSeason = true;
        /// The first rank wanted; below 0 for the page around the player.
        std::int32_t offset = 0;
        std::int32_t count = 0;
    };

    explicit FamePages(AccountContext& context) : _context(context) {}

    Handle request(Order order, const Page& page, std::function<void(const FameRows&)> callback);
    void cancel() { _requests.cancel(); }
    std::int32_t total() const { return _total; }

    /// A request got no answer that could be read.
    Signal<> failed;

private:
    struct Ranking {
        std::string_view path;
        std::string_view failureText;
        CallbackSlot<const FameRows&> callback;
    };

    std::string query(const Page& page) const;
    void onAnswer(const Ranking& ranking, HttpResponse response);

    AccountContext& _context;
    Ranking _bySeasonFame{"/fameranking", "Error: Fame was not loaded!: "};
    Ranking _byBestRun{"/bestfameranking", "Error: Distance was not loaded!: "};
    std::int32_t _total = 0;
    Handles _requests;
};

} // namespace brisvale
