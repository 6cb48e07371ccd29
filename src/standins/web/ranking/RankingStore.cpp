/*
 * Keeps clubs, players, identities and monthly scores in an SQLite database. A result updates the
 * player's record, the season's scores and the points of the player's club, while a trigger counts
 * the players of each season. Rankings are read back through one index for each order, and ranks
 * and pages break ties in the same way so that they agree. The methods open no transaction
 * themselves, so a caller who needs several statements to succeed or fail together wraps them in
 * `transaction`.
 */
#include "standins/web/ranking/RankingStore.h"

namespace brisvale::standins {
namespace {

// Written so that running it again on a filled database keeps the data. For the same reason, an
// edited column or club name here does not reach a file that already has that table or club id.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS clubs(id INTEGER PRIMARY KEY, name TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS players(
        id INTEGER PRIMARY KEY, name TEXT NOT NULL,
        club INTEGER NOT NULL DEFAULT 0, max_distance INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS identities(
        origin TEXT, social_id TEXT, player INTEGER NOT NULL, PRIMARY KEY(origin, social_id)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS club_points(
        season INTEGER, club INTEGER, points INTEGER NOT NULL, PRIMARY KEY(season, club)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS scores(
        season INTEGER, player INTEGER, fame INTEGER NOT NULL, best INTEGER NOT NULL,
        PRIMARY KEY(season, player)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS scores_by_fame ON scores(season, fame DESC, player);
    CREATE INDEX IF NOT EXISTS scores_by_best ON scores(season, best DESC, player);

    -- Every page reports the size of its ranking, and counting would cost more than the page itself.
    CREATE TABLE IF NOT EXISTS seasons(season INTEGER PRIMARY KEY, players INTEGER NOT NULL);
    CREATE TRIGGER IF NOT EXISTS count_players AFTER INSERT ON scores BEGIN
        INSERT INTO seasons VALUES(new.season, 1) ON CONFLICT DO UPDATE SET players = players + 1;
    END;

    INSERT OR IGNORE INTO clubs VALUES
        (1, 'Brisvale Rovers'), (2, 'Atlético Papaya'), (3, 'Cobble Quay FC'), (4, 'Dynamo Drizzle'),
        (5, 'Eintracht Möwenau'), (6, 'Fernhollow Town'), (7, 'Gullmouth Harbour'), (8, 'Inter Marzipano'),
        (9, 'Kettlewick United'), (10, 'Lokomotiv Lantern'), (11, 'Mossbury Athletic'), (12, 'Nettlefen Wanderers'),
        (13, 'Olympique Praliné'), (14, 'Puddleby City'), (15, 'Real Membrillo'), (16, 'Sporting Saltmarrow'),
        (17, 'Thistlewharf Albion'), (18, 'Viktoria Windelbach');
)";

/// The statements that differ between the two orders.
struct OrderSql {
    // Takes the season and the player, and gives no row for a player without a score.
    std::string_view rank;
    // Takes the season, the number of rows and how many to skip. Gives name, fame and best run in
    // that order, which `page` relies on.
    std::string_view page;
};

// A page first walks the index alone, and only then looks up the few rows that it shows.
constexpr OrderSql BY_SEASON_FAME{
    R"(SELECT 1 + (SELECT count(*) FROM scores WHERE season = own.season AND fame > own.fame)
                + (SELECT count(*) FROM scores WHERE season = own.season AND fame = own.fame AND player < own.player)
       FROM scores own WHERE season = ? AND player = ?)",
    R"(SELECT name, fame, best
       FROM (SELECT player FROM scores WHERE season = ?1 ORDER BY fame DESC, player LIMIT ?2 OFFSET ?3) page
       CROSS JOIN scores ON season = ?1 AND scores.player = page.player CROSS JOIN players ON id = page.player
       ORDER BY fame DESC, id)"};

// Rank and page must both break ties by player id. If players 4, 2 and 9 have best runs of 90, 70
// and 70, player 2 gets 1 + 1 + 0 = 2 and player 9 gets 1 + 1 + 1 = 3. SQLite does not reorder a
// CROSS JOIN, so the short inner page drives the lookups. The outer ORDER BY is repeated because a
// join promises no order.
constexpr OrderSql BY_BEST_RUN{
    R"(SELECT 1 + (SELECT count(*) FROM scores WHERE season = own.season AND best > own.best)
                + (SELECT count(*) FROM scores WHERE season = own.season AND best = own.best AND player < own.player)
       FROM scores own WHERE season = ? AND player = ?)",
    R"(SELECT name, fame, best
       FROM (SELECT player FROM scores WHERE season = ?1 ORDER BY best DESC, player LIMIT ?2 OFFSET ?3) page
       CROSS JOIN scores ON season = ?1 AND scores.player = page.player CROSS JOIN players ON id = page.player
       ORDER BY best DESC, id)"};

// Any order other than `SeasonFame` gets the best run statements, so a new enumerator needs its
// own case here.
const OrderSql& sqlFor(RankingStore::Order order) {
    return order == RankingStore::Order::SeasonFame ? BY_SEASON_FAME : BY_BEST_RUN;
}

// Reads the first column of the first row. No rows means no number, which keeps a missing entry
// apart from a stored 0.
std::optional<std::int32_t> firstNumber(const std::vector<Database::Row>& rows) {
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].asInt());
}

} // namespace

RankingStore::RankingStore(const std::string& path) : _database(Database::openOrRecover(path, SCHEMA)) {}

bool RankingStore::hasClub(std::int32_t id) {
    return !_database->run("SELECT 1 FROM clubs WHERE id = ?", {id}).empty();
}

std::vector<RankingStore::Club> RankingStore::clubTable(Season season) {
    // The season is tested in the ON clause so that a club without points keeps its row and
    // `coalesce` gives it 0. In a WHERE clause the test would drop such clubs. Equal totals are
    // sorted by name, so a new season starts in order of name.
    constexpr std::string_view SQL = R"(SELECT id, name, coalesce(points, 0) AS total
        FROM clubs LEFT JOIN club_points ON club = id AND season = ? ORDER BY total DESC, name)";
    std::vector<Club> clubs;
    for (const Database::Row& row : _database->run(SQL, {season.number})) {
        clubs.push_back({row[0].asInt(), row[1].asText(), row[2].asInt()});
    }
    return clubs;
}

std::optional<RankingStore::Player> RankingStore::player(std::int32_t id) {
    const auto rows = _database->run("SELECT name, club, max_distance FROM players WHERE id = ?", {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    return Player{id, rows[0][0].asText(), rows[0][1].asInt(), rows[0][2].asInt()};
}

// Looks up the player's id first and then loads the row by that id, so each of a player's
// identities leads to the same data.
std::optional<RankingStore::Player> RankingStore::player(const Identity& identity) {
    const auto id = firstNumber(_database->run("SELECT player FROM identities WHERE origin = ? AND social_id = ?",
                                               {identity.origin, identity.socialId}));
    return id ? player(*id) : std::nullopt;
}

RankingStore::Player RankingStore::addPlayer(const Identity& identity, const std::string& name) {
    _database->run("INSERT INTO players(name) VALUES(?)", {name});
    // The id is read before the next insert, which could change what the connection reports as its
    // last one. Club and distance stay 0 here, like the column defaults in the new row.
    Player added{.id = static_cast<std::int32_t>(_database->lastInsertId()), .name = name};
    addIdentity(added, identity);
    return added;
}

// A plain insert, which fails if the identity already exists. Callers look it up first.
void RankingStore::addIdentity(const Player& player, const Identity& identity) {
    _database->run("INSERT INTO identities VALUES(?, ?, ?)", {identity.origin, identity.socialId, player.id});
}

// The club is not checked against `clubs` here, so the caller does that with `hasClub`. The
// `Player` passed in keeps its old club.
void RankingStore::setClub(const Player& player, std::int32_t club) {
    _database->run("UPDATE players SET club = ? WHERE id = ?", {club, player.id});
}

void RankingStore::addResult(Season season, const Player& player, std::int32_t distance, std::int32_t fame) {
    _database->run("UPDATE players SET max_distance = max(max_distance, ?) WHERE id = ?", {distance, player.id});
    // The first result of a season sets both fame and best run. Results of 30 and then 20 leave a
    // fame of 50 and a best run of 30. SQLite adds in 64 bits, so the sum is complete before it is
    // cut to the largest 32-bit value. Only a new row fires the `count_players` trigger, so a
    // player counts once for each season.
    _database->run(R"(INSERT INTO scores VALUES(?1, ?2, ?3, ?3)
                      ON CONFLICT DO UPDATE SET fame = min(fame + ?3, 0x7FFFFFFF), best = max(best, ?3))",
                   {season.number, player.id, fame});
    // 0 stands for no club. Such a result still counts for the player, but no club gets points.
    if (player.club != 0) {
        _database->run(R"(INSERT INTO club_points VALUES(?1, ?2, ?3)
                          ON CONFLICT DO UPDATE SET points = min(points + ?3, 0x7FFFFFFF))",
                       {season.number, player.club, fame});
    }
}

// Reads the count kept by the trigger, which rises with new rows in `scores` and is not lowered if
// rows are deleted. A season that nobody has scored in has no row and gives 0.
std::int32_t RankingStore::rankedPlayers(Season season) {
    return firstNumber(_database->run("SELECT players FROM seasons WHERE season = ?", {season.number})).value_or(0);
}

std::optional<std::int32_t> RankingStore::rankOf(const Ranking& ranking, const Player& player) {
    return firstNumber(_database->run(sqlFor(ranking.order).rank, {ranking.season.number, player.id}));
}

std::vector<RankingStore::Score> RankingStore::page(const Ranking& ranking, std::int32_t firstRank,
                                                    std::int32_t count) {
    std::vector<Score> scores;
    // Ranks start at 1 and the offset at 0, so rank 38 with a count of 25 skips 37 rows and gives
    // ranks 38 to 62. A start beyond the end gives an empty page.
    for (const Database::Row& row :
         _database->run(sqlFor(ranking.order).page, {ranking.season.number, count, firstRank - 1})) {
        scores.push_back({row[0].asText(), row[1].asInt(), row[2].asInt()});
    }
    return scores;
}

} // namespace brisvale::standins
