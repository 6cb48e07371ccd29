/*
 * Turns a page request into a GET on the path of one ranking, parses the answer and passes its
 * rows to that ranking's callback slot. The fetch and the parse that follows both keep their
 * handles in `_requests`, so cancel() covers an answer at either stage. The total is shared by the
 * two rankings and belongs to whichever page was read last.
 */
#include "account/ranking/FamePages.h"

#include "account/Answers.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"

namespace brisvale {

Handle FamePages::request(Order order, const Page& page, std::function<void(const FameRows&)> callback) {
    Ranking& ranking = order == Order::SeasonFame ? _bySeasonFame : _byBestRun;
    _requests += _context.get(fmt::format("{}?{}", ranking.path, query(page)),
                              [this, &ranking](HttpResponse response) { onAnswer(ranking, std::move(response)); });
    return ranking.callback.set(std::move(callback));
}

std::string FamePages::query(const Page& page) const {
    std::vector<std::pair<std::string, std::string>> fields;
    if (!page.currentSeason) {
        fields.emplace_back("season", "last");
    }
    // Offset 0 is left out, so a page of {true, 0, 20} asks with count=20 alone. A negative offset
    // without a player id sends that same query.
    if (page.offset > 0) {
        fields.emplace_back("offset", std::to_string(page.offset));
    } else if (page.offset < 0 && !_context.player.id().empty()) {
        fields.emplace_back("socialid", _context.player.socialId);
        fields.emplace_back("socialorigin", _context.player.origin);
    }
    fields.emplace_back("count", std::to_string(page.count));
    return queryString(fields);
}

void FamePages::onAnswer(const Ranking& ranking, HttpResponse response) {
    if (!response.ok()) {
        log::warning("{}{}", ranking.failureText, response.error);
        failed.emit();
        return;
    }
    _requests += _context.answers.read(std::move(response.body), readFamePage,
                                       [this, &ranking](std::optional<FamePageAnswer> page) {
                                           if (page) {
                                               // Set before the callback runs, so that total()
                                               // called from there fits the rows.
                                               _total = page->total;
                                               ranking.callback.call(page->rows);
                                           } else {
                                               failed.emit();
                                           }
                                       });
}

} // namespace brisvale
