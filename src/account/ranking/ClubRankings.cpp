/*
 * Loads the club list and the tables of the current and last season, and credits the player's
 * scores to their club. Requests go through request(), which handles failures in one place, and
 * the answers are then parsed by _context.answers before a callback stores them. A current table
 * with a new season name also prompts the request for last season's table. When that arrives, the
 * flags saved by addScore() tell whether the player took part.
 */
#include "account/ranking/ClubRankings.h"

#include "account/AccountEvents.h"
#include "account/Answers.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Storage.h"

#include <algorithm>

namespace brisvale {
namespace {

/// Holds a flag for each club and season in which the player credited fame.
constexpr std::string_view CREDITS_STORE = "zb_bris_clubPoints";

// Club 7 in season "Spring" gives "club_7_Spring". addScore() and checkSeason() must build the
// same key, or a credit would not be found.
std::string creditKey(std::int32_t clubId, const std::string& seasonName) {
    return fmt::format("club_{}_{}", clubId, seasonName);
}

bool sameClubs(const std::vector<ClubNameEntry>& a, const std::vector<ClubNameEntry>& b) {
    // The order counts: the same clubs in another sequence are treated as a new list.
    return std::ranges::equal(a, b, [](const ClubNameEntry& one, const ClubNameEntry& other) {
        return one.id() == other.id() && one.rawName() == other.rawName();
    });
}

} // namespace

// The pointer leads into _list and must not be kept, since a newly loaded list replaces the
// entries. An unknown id gives null.
const ClubNameEntry* ClubRankings::find(std::int32_t clubId) const {
    const auto club = std::ranges::find(_list, clubId, &ClubNameEntry::id);
    return club == _list.end() ? nullptr : &*club;
}

void ClubRankings::load() {
    // A list once loaded is kept, while the table is fetched at each call because its points
    // change.
    if (_list.empty()) {
        request("/clublist", [this](std::string text) { onList(std::move(text)); });
    }
    request("/clubtabelle", [this](std::string text) { onCurrentTable(std::move(text)); });
}

void ClubRankings::loadLastSeason() {
    request("/clubtabelle?season=last", [this](std::string text) { onLastTable(std::move(text)); });
}

void ClubRankings::reload() {
    // Cleared before the requests go out, so that a failure among them can set it again.
    _loadError = false;
    _context.dispatchOnStage(AccountEvents::RELOAD_TRY);
    if (_current.table && !_last.table) {
        // Its request failed, and no new season's name will come to prompt another.
        loadLastSeason();
    }
    load();
}

void ClubRankings::selectClub(std::int32_t clubId) {
    // The answer is not awaited: the club changes here at once, whatever the service replies.
    _requests += _context.get(fmt::format("/club?clubId={}&userId={}", clubId, _context.player.dbId),
                              [](const HttpResponse&) {});
    _context.player.club = clubId;
    _context.tagClub();
}

void ClubRankings::addScore(std::int32_t points, std::int32_t distance) {
    // The table is needed for the points and the season name for the credit key. Without both, or
    // if the player's club is not in the table, nothing is counted or sent.
    if (!_current.table || !_current.name) {
        return;
    }
    ClubTable& table = *_current.table;
    const auto club = std::ranges::find(table, _context.player.club, &ClubRankingEntry::id);
    if (club == table.end()) {
        return;
    }
    club->setPoints(wrappingAdd(club->points(), points));
    // Saved under the current season's name, which checkSeason() looks up once that season has
    // become the last one.
    _context.platform.storage.store(CREDITS_STORE).save(creditKey(club->id(), *_current.name), true);
    request(fmt::format("/result?userId={}&distance={}&fame={}", _context.player.dbId, distance, points),
            [](const std::string& text) { log::debug("Result sent: {}", text.substr(0, 200)); });
    // Sorting comes last because it moves the entries, after which the iterator may point to
    // another club. Equal points keep their order: a club that rises from 40 to 50 stays below one
    // that already had 50.
    std::ranges::stable_sort(table, std::greater(), &ClubRankingEntry::points);
}

void ClubRankings::checkSeason() const {
    const Store& credits = _context.platform.storage.store(CREDITS_STORE);
    if (_last.name && credits.get(creditKey(_context.player.club, *_last.name)).asBool()) {
        seasonCompleted.emit();
    }
}

void ClubRankings::request(const std::string& path, std::function<void(std::string)> onAnswer) {
    _requests += _context.get(path, [this, path, onAnswer = std::move(onAnswer)](HttpResponse response) {
        if (response.ok()) {
            onAnswer(std::move(response.body));
            return;
        }
        log::warning("Ranking request {} failed: {}", path, response.error);
        _loadError = true;
        _context.dispatchOnStage(AccountEvents::CLUBRANKING_LOAD_ERROR);
    });
}

void ClubRankings::onList(std::string text) {
    _requests +=
        _context.answers.read(std::move(text), readClubList, [this](std::optional<std::vector<ClubNameEntry>> clubs) {
            // Two requests in flight bring the same list twice, and the club selection would make its rows once more.
            if (clubs && !sameClubs(*clubs, _list)) {
                _list = std::move(*clubs);
                listLoaded.emit(_list);
            }
        });
}

void ClubRankings::onCurrentTable(std::string text) {
    _requests += _context.answers.read(std::move(text), readClubTable, [this](std::optional<ClubTableAnswer> answer) {
        if (!answer) {
            return;
        }
        // Compared before the assignment below replaces the name. While no name is held, any named
        // season differs, so the first such table fetches last season's too.
        if (_current.name != answer->seasonName) {
            loadLastSeason();
        }
        _current = {std::move(answer->seasonName), std::move(answer->table)};
        _context.dispatchOnStage(AccountEvents::RELOADED_CLUBLISTS);
    });
}

void ClubRankings::onLastTable(std::string text) {
    _requests += _context.answers.read(std::move(text), readClubTable, [this](std::optional<ClubTableAnswer> answer) {
        if (answer) {
            // Stored first, because checkSeason() reads the season name from _last.
            _last = {std::move(answer->seasonName), std::move(answer->table)};
            checkSeason();
        }
    });
}

} // namespace brisvale
