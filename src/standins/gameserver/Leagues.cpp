/*
 * Two replies are built afresh from the accounts at each call: a page of the ranking, and one
 * player's tallies. The ranking gathers a row for each ranked standing, so an account can appear
 * once per league, and sorts all rows before it cuts out the page. The statistics walk one
 * account's leagues for the sum and the current league, then again for each best value.
 */
#include "standins/gameserver/Leagues.h"

#include <algorithm>

namespace brisvale::standins::leagues {

using namespace gameserver;

namespace {

constexpr int MAX_PAGE_SIZE = 100;

TypedObject formOf(const Tally& tally) {
    return {{"gameplays", tally.played}, {"won", tally.won}, {"lost", tally.lost}, {"draw", tally.drawn}};
}

// Only a higher count replaces the best so far, so the first league met wins a tie, and an account
// with no count above 0 keeps the empty name.
TypedObject bestAt(const GameAccount& account, int Tally::*count) {
    TypedObject best{{"liga", ""}, {"value", 0}};
    for (const auto& [name, league] : account.leagues) {
        if (league.tally.*count > best.getInt("value")) {
            best = {{"liga", name}, {"value", league.tally.*count}};
        }
    }
    return best;
}

} // namespace

TypedObject rankingTable(const GameAccounts& accounts, const std::string& league, int pageSize, int start) {
    TypedArray rows;
    for (const auto& [login, account] : accounts) {
        for (const auto& [name, standing] : account->leagues) {
            if (standing.ranking && (league.empty() || name == league)) {
                rows.push_back({{"ranking", *standing.ranking}, {"liga", name}, {"user", account->profile}});
            }
        }
    }
    std::ranges::stable_sort(rows, std::greater(), [](const TypedObject& row) { return row.getInt("ranking"); });

    const int length = static_cast<int>(rows.size());
    // With 260 rows, a start of 250 and a page size of 100, the page holds 10 rows, with positions
    // 251 to 260.
    const int first = std::clamp(start, 0, length);
    const int end = std::min(first + std::clamp(pageSize, 0, MAX_PAGE_SIZE), length);
    TypedArray page(rows.begin() + first, rows.begin() + end);
    for (int position = first; TypedObject & row : page) {
        row.put("position", ++position);
    }
    return {{"ranking", std::move(page)}, {"length", length}};
}

TypedObject statistics(const GameAccount& account, const std::string& currentLeague) {
    Tally total;
    Tally current;
    for (const auto& [name, league] : account.leagues) {
        total.played += league.tally.played;
        total.won += league.tally.won;
        total.lost += league.tally.lost;
        total.drawn += league.tally.drawn;
        if (name == currentLeague) {
            current = league.tally;
        }
    }
    return {{"total", formOf(total)},
            {"current", formOf(current)},
            {"maxgameplays", bestAt(account, &Tally::played)},
            {"maxwon", bestAt(account, &Tally::won)},
            {"maxlost", bestAt(account, &Tally::lost)}};
}

} // namespace brisvale::standins::leagues
