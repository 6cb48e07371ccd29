/*
 * Answers the game's ranking requests with XML documents made from the store's data. The last step
 * of the path selects a handler, which runs under the mutex and inside one store transaction, so
 * its reads and writes belong together. Handlers take identities, players and seasons from the
 * request through shared helpers that throw a `Refusal` for bad input. The clock decides which
 * season a result counts for and which one a table shows by default.
 */
#include "standins/web/ranking/RankingService.h"

#include "platform/core/Clock.h"
#include "standins/web/http/XmlReply.h"

#include <algorithm>
#include <array>

namespace brisvale::standins {
namespace {

// Used only when a request leaves `count` out.
constexpr std::int32_t DEFAULT_PAGE = 25;
// A larger `count` is lowered to this and not refused, so 5000 gives a page of 1000.
constexpr std::int32_t LARGEST_PAGE = 1000;

// The field names are parameters because a link request calls them differently from a login. The
// origin is checked before the id is read, so a wrong origin is the first thing reported.
RankingStore::Identity identityIn(const Request& request, std::string_view originField, std::string_view idField) {
    std::string origin = request.raw(originField);
    if (origin != "device" && origin != "fb" && origin != "quorvik") {
        throw Refusal(Refusal::BAD_REQUEST, fmt::format("{} must be device, fb or quorvik", originField));
    }
    return {std::move(origin), request.text(idField)};
}

// A pugixml node is a small handle, so the copy passed here still writes into the caller's
// document.
void addClub(pugi::xml_node parent, const RankingStore::Club& club) {
    const pugi::xml_node element = parent.append_child("club");
    addElement(element, "id", club.id);
    addElement(element, "name", club.name);
}

// `Player` holds no identity, since one player can have several. The reply names the one that the
// request used.
void addPlayer(pugi::xml_node root, const RankingStore::Player& player, const RankingStore::Identity& identity) {
    addElement(root, "id", player.id);
    addElement(root, "name", player.name);
    addElement(root, "club", player.club);
    addElement(root, "socialOrigin", identity.origin);
    addElement(root, "socialId", identity.socialId);
    addElement(root, "maxdistance", player.maxDistance);
}

} // namespace

Reply RankingService::answer(const Request& request) {
    struct Route {
        std::string_view name;
        Reply (RankingService::*answer)(const Request&);
    };
    // The names are the protocol's own, so a handler can be renamed here but its text cannot.
    static constexpr std::array<Route, 8> ROUTES{{
        {"clublist", &RankingService::clubList},
        {"clubtabelle", &RankingService::clubTable},
        {"login", &RankingService::login},
        {"linkaccount", &RankingService::linkAccount},
        {"club", &RankingService::chooseClub},
        {"result", &RankingService::addResult},
        {"fameranking", &RankingService::fameRanking},
        {"bestfameranking", &RankingService::bestFameRanking},
    }};
    const auto* route = std::ranges::find(ROUTES, request.steps().back(), &Route::name);
    // A path needs exactly two steps, so a longer one that ends in a known name, such as
    // a/b/login, is refused too.
    if (request.steps().size() != 2 || route == ROUTES.end()) {
        throw Refusal(Refusal::NOT_FOUND, "the ranking service has no such request");
    }
    request.requireMethod("GET");

    // The transaction's callback returns nothing, so the handler's reply is carried out through
    // this variable.
    Reply reply;
    // The store takes one thread at a time, so the lock has to be held before the transaction
    // begins and until it has ended.
    const std::scoped_lock lock(_mutex);
    _store.transaction([&] { reply = (this->*route->answer)(request); });
    return reply;
}

// The points are left out, but the clubs still come in the order of the current season's table.
Reply RankingService::clubList(const Request& /*request*/) {
    const XmlReply reply("clubs");
    for (const RankingStore::Club& club : _store.clubTable(currentSeason())) {
        addClub(reply.root(), club);
    }
    return reply.finish();
}

// A season without results still lists the clubs, each with 0 points.
Reply RankingService::clubTable(const Request& request) {
    const Season season = seasonIn(request);
    const XmlReply reply("clubtabelle");
    addElement(reply.root().append_child("season"), "name", season.name());
    pugi::xml_node table = reply.root().append_child("tabelle");
    for (const RankingStore::Club& club : _store.clubTable(season)) {
        const pugi::xml_node row = table.append_child("eintrag");
        addClub(row, club);
        addElement(row, "points", club.points);
    }
    return reply.finish();
}

Reply RankingService::login(const Request& request) {
    const RankingStore::Identity identity = identityIn(request, "socialorigin", "socialid");
    const std::string name = request.text("displayname");
    // A known player keeps their name: a game that restores a login sends only its shortened form.
    const auto known = _store.player(identity);
    const XmlReply reply("user");
    // `addPlayer` is evaluated only for an unknown identity, so a repeated login writes nothing.
    addPlayer(reply.root(), known ? *known : _store.addPlayer(identity, name), identity);
    return reply.finish();
}

// Suppose that player 9 asks for an identity. If player 7 owns it, the reply is only `errorCode`
// 3. If 9 already owns it, the reply is 0 with the player, and nothing is written. If nobody does,
// it is added first.
Reply RankingService::linkAccount(const Request& request) {
    const RankingStore::Identity identity = identityIn(request, "newsocialorigin", "newsocialid");
    const RankingStore::Player player = playerIn(request, "userdbid");
    const auto owner = _store.player(identity);
    const XmlReply reply("user");
    if (owner && owner->id != player.id) {
        addElement(reply.root(), "errorCode", ALREADY_IN_USE);
        return reply.finish();
    }
    // The identity is the primary key of its table, so adding one that has an owner would break
    // that constraint.
    if (!owner) {
        _store.addIdentity(player, identity);
    }
    addElement(reply.root(), "errorCode", 0);
    addPlayer(reply.root(), player, identity);
    return reply.finish();
}

Reply RankingService::chooseClub(const Request& request) {
    const std::int32_t club = request.number("clubId", 1);
    if (!_store.hasClub(club)) {
        throw Refusal(Refusal::NOT_FOUND, "clubId names no club");
    }
    // Only the player's row changes. Points from earlier results stay with the former club.
    _store.setClub(playerIn(request, "userId"), club);
    return XmlReply("ok").finish();
}

Reply RankingService::addResult(const Request& request) {
    // The player is read in the same transaction as the write, so the points go to the club that
    // is chosen at this moment.
    const RankingStore::Player player = playerIn(request, "userId");
    _store.addResult(currentSeason(), player, request.number("distance", 0), request.number("fame", 0));
    return XmlReply("ok").finish();
}

Reply RankingService::fameRanking(const Request& request) {
    return rankingPage(request, RankingStore::Order::SeasonFame);
}

Reply RankingService::bestFameRanking(const Request& request) {
    return rankingPage(request, RankingStore::Order::BestRun);
}

Reply RankingService::rankingPage(const Request& request, RankingStore::Order order) {
    const RankingStore::Ranking ranking{seasonIn(request), order};
    const std::int32_t count = request.has("count") ? std::min(request.number("count", 0), LARGEST_PAGE) : DEFAULT_PAGE;
    // This is the rank of the first row, and then counts up as the rows are written. The loop
    // evaluates its range once, so counting does not affect the query.
    std::int32_t rank = firstRank(request, ranking, count);

    const XmlReply reply("ranking");
    // The size of the whole ranking, not the number of rows on this page.
    addElement(reply.root(), "total", _store.rankedPlayers(ranking.season));
    pugi::xml_node list = reply.root().append_child("rangliste");
    for (const RankingStore::Score& score : _store.page(ranking, rank, count)) {
        const pugi::xml_node row = list.append_child("eintrag");
        // Players with equal scores get different ranks, which agrees with how `rankOf` counts
        // them.
        addElement(row, "rang", rank++);
        addElement(row, "name", score.name);
        addElement(row, "fame", score.fame);
        addElement(row, "bestfame", score.bestFame);
    }
    return reply.finish();
}

/// The rank asked for, or the one that puts the named player in the middle of a full page, or the top.
std::int32_t RankingService::firstRank(const Request& request, const RankingStore::Ranking& ranking,
                                       std::int32_t count) {
    if (request.has("offset")) {
        return request.number("offset", 1);
    }
    if (!request.has("socialid")) {
        return 1;
    }
    const auto player = _store.player(identityIn(request, "socialorigin", "socialid"));
    // An unknown player, or one without a score in this season, gets the top page.
    const std::int32_t rank = player ? _store.rankOf(ranking, *player).value_or(1) : 1;
    const std::int32_t lastPage = _store.rankedPlayers(ranking.season) - count + 1;
    // With 100 players and a count of 25, rank 50 starts at 50 - 12 = 38 and the page ends at 62.
    // Rank 95 would start at 83, but the last full page starts at 76. Rank 3 gives -9 and so 1.
    // The maximum is taken last because `lastPage` falls below 1 when the ranking is shorter than
    // a page.
    return std::max(1, std::min(rank - count / 2, lastPage));
}

Season RankingService::currentSeason() const {
    return Season::at(_clock.epochMs());
}

Season RankingService::seasonIn(const Request& request) const {
    if (!request.has("season")) {
        return currentSeason();
    }
    if (request.raw("season") != "last") {
        throw Refusal(Refusal::BAD_REQUEST, "season must be last, or left out");
    }
    // The months are numbered without gaps, so January needs no special case: 01/2026 is 24312,
    // and 24311 is 12/2025.
    return currentSeason().previous();
}

RankingStore::Player RankingService::playerIn(const Request& request, std::string_view field) {
    auto player = _store.player(request.number(field, 1));
    if (!player) {
        throw Refusal(Refusal::NOT_FOUND, fmt::format("{} names no player", field));
    }
    // The optional is not itself the return value, so without the move the player would be copied.
    return std::move(*player);
}

} // namespace brisvale::standins
