/*
 * Answers requests from fields that the test sets, and records what was asked. `send` cuts off the
 * address, notes the rest, has `answer` build the body at once and leaves the finished response to
 * the scheduler, so a later change to the fields no longer alters it. Requests are recorded while
 * the service is down, too.
 */
#include "screens/ScriptedService.h"

#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace brisvale::test {
namespace {

// Reads the number after the first `name=`: in `count=20&offset=5`, `count` gives 20, as `stoi`
// stops at the `&`. It throws if no number follows.
int field(const std::string& target, const std::string& name, int fallback) {
    const std::size_t at = target.find(name + "=");
    return at == std::string::npos ? fallback : std::stoi(target.substr(at + name.size() + 1));
}

std::string clubXml(const ScriptedService::Club& club) {
    return fmt::format("<club><id>{}</id><name>{}</name></club>", club.id, club.name);
}

} // namespace

Handle ScriptedService::send(HttpRequest request, Callback done) {
    const std::string target = replaceFirst(request.url, ADDRESS, "");
    _requests.push_back(target);
    const HttpResponse response =
        down ? HttpResponse{.error = "down"} : HttpResponse{.status = 200, .body = answer(target)};
    return _scheduler.after(delayMs, [response, done = std::move(done)] { done(response); });
}

std::vector<std::string> ScriptedService::requestsTo(std::string_view prefix) const {
    std::vector<std::string> found = _requests;
    std::erase_if(found, [prefix](const std::string& target) { return !target.starts_with(prefix); });
    return found;
}

std::string ScriptedService::answer(const std::string& target) const {
    // A page set by the test wins over the built-in answers. It must match path and query exactly,
    // and is returned as it is, without the enclosing answer element.
    if (pages.contains(target)) {
        return pages.at(target);
    }
    std::string xml;
    if (target.starts_with("/clublist")) {
        for (const Club& club : clubs) {
            xml += clubXml(club);
        }
    } else if (target.starts_with("/clubtabelle")) {
        const bool last = contains(target, "season=last");
        for (const Club& club : last ? lastSeason : clubs) {
            xml += fmt::format("<eintrag>{}<points>{}</points></eintrag>", clubXml(club), club.points);
        }
        xml = fmt::format("<season><name>2026/0{}</name></season><tabelle>{}</tabelle>", last ? 5 : 6, xml);
    } else if (target.starts_with("/login")) {
        xml = fmt::format("<id>7</id><name>{0}</name><club>{1}</club><socialOrigin>{2}</socialOrigin>"
                          "<socialId>{0}</socialId>",
                          playerName, playerClub, playerOrigin);
    } else if (contains(target, "fameranking")) {
        xml = famePage(target);
    }
    return "<answer>" + xml + "</answer>";
}

std::string ScriptedService::famePage(const std::string& target) const {
    const int count = field(target, "count", 0);
    // Without an offset the page is centred on the player: rank 47 and a count of 20 start at 47 -
    // 10 = 37. Ranks begin at 1.
    const int first = field(target, "offset", std::max(1, playerRank - count / 2));
    std::string rows;
    for (int rank = first; rank < first + count && rank <= players; ++rank) {
        // Fame falls as the rank number grows: of 200 players, rank 47 gets 154 * 1370 = 210980
        // and the last one 1370.
        const int behind = players - rank + 1;
        rows +=
            fmt::format("<eintrag><rang>{}</rang><fame>{}</fame><bestfame>{}</bestfame><name>{}</name></eintrag>", rank,
                        behind * 1370, behind * 53, rank == playerRank ? playerName : fmt::format("Runner{}", rank));
    }
    return fmt::format("<total>{}</total><rangliste>{}</rangliste>", players, rows);
}

} // namespace brisvale::test
