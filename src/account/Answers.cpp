/*
 * Turns the XML answers of the services into plain values. Each reader parses its text first and
 * gives none if that fails, then picks elements by name through the small helpers. The list
 * readers move their text into the document and go through `rowsIn`, which bounds the rows; the
 * short answers are parsed from a view. Texts are copied out of the tree, so results outlive the
 * document.
 */
#include "account/Answers.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Xml.h"

#include <algorithm>

namespace brisvale {
namespace {

std::string textIn(pugi::xml_node parent, const char* name) {
    return textOf(parent.child(name));
}

std::int32_t intIn(pugi::xml_node parent, const char* name) {
    return toInt(textIn(parent, name));
}

/// At most `limit` of the parent's children of that name; the rest are counted in the log.
std::vector<pugi::xml_node> rowsIn(pugi::xml_node parent, const char* name, std::size_t limit, std::string_view what) {
    std::vector<pugi::xml_node> rows;
    std::size_t dropped = 0;
    for (const pugi::xml_node row : parent.children(name)) {
        if (rows.size() < limit) {
            rows.push_back(row);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        log::warning("The {} has {} rows; the first {} are kept and {} dropped", what, rows.size() + dropped, limit,
                     dropped);
    }
    return rows;
}

std::optional<PlayerInfo> playerIn(pugi::xml_node root) {
    // One of the two elements is enough, and it counts as present even without text; `empty` here
    // asks whether the node exists.
    if (root.child("id").empty() && root.child("socialId").empty()) {
        return std::nullopt;
    }
    PlayerInfo player(textIn(root, "name"), intIn(root, "club"));
    player.dbId = intIn(root, "id");
    player.origin = textIn(root, "socialOrigin");
    player.socialId = textIn(root, "socialId");
    return player;
}

} // namespace

// The sort is stable, so clubs of the same name stay in the order of the answer.
std::optional<std::vector<ClubNameEntry>> readClubList(std::string text) {
    const auto document = XmlDocument::tryParseInPlace(std::move(text));
    if (!document) {
        return std::nullopt;
    }
    std::vector<ClubNameEntry> clubs;
    for (const pugi::xml_node club : rowsIn(document->root(), "club", MAX_CLUB_ROWS, "club list")) {
        clubs.emplace_back(intIn(club, "id"), textIn(club, "name"));
    }
    // Every shown name has the same prefix, so this is their order too.
    std::ranges::stable_sort(clubs, {}, &ClubNameEntry::rawName);
    return clubs;
}

std::optional<ClubTableAnswer> readClubTable(std::string text) {
    const auto document = XmlDocument::tryParseInPlace(std::move(text));
    if (!document) {
        return std::nullopt;
    }
    ClubTableAnswer answer{.seasonName = textIn(document->root().child("season"), "name")};
    // The rows keep the order of the answer, because a club's place in the table is its rank.
    // Without a "tabelle" element the table is empty, but the answer still counts as read.
    for (const pugi::xml_node row : rowsIn(document->root().child("tabelle"), "eintrag", MAX_CLUB_ROWS, "club table")) {
        const pugi::xml_node club = row.child("club");
        answer.table.emplace_back(intIn(club, "id"), textIn(club, "name"), intIn(row, "points"));
    }
    return answer;
}

std::optional<FamePageAnswer> readFamePage(std::string text) {
    const auto document = XmlDocument::tryParseInPlace(std::move(text));
    if (!document) {
        return std::nullopt;
    }
    // The total is the service's own figure and is not checked against the rows kept.
    FamePageAnswer answer{.total = intIn(document->root(), "total")};
    for (const pugi::xml_node row :
         rowsIn(document->root().child("rangliste"), "eintrag", MAX_FAME_ROWS, "page of players")) {
        answer.rows.push_back({intIn(row, "rang"), intIn(row, "fame"), intIn(row, "bestfame"), textIn(row, "name")});
    }
    return answer;
}

std::optional<PlayerInfo> readLoginAnswer(std::string_view text) {
    const auto document = XmlDocument::tryParse(text);
    return document ? playerIn(document->root()) : std::nullopt;
}

std::optional<LinkAnswer> readLinkAnswer(std::string_view text) {
    const auto document = XmlDocument::tryParse(text);
    if (!document) {
        return std::nullopt;
    }
    // The code is looked at first, since a refusal needs no player: a code of 3 comes back as 3
    // with an empty player. A missing code reads as 0, and then the answer must name a player.
    if (const std::int32_t errorCode = intIn(document->root(), "errorCode"); errorCode != 0) {
        return LinkAnswer{.errorCode = errorCode};
    }
    const auto player = playerIn(document->root());
    return player ? std::optional(LinkAnswer{.player = *player}) : std::nullopt;
}

std::optional<std::string> readAccessToken(std::string_view text) {
    const auto document = XmlDocument::tryParse(text);
    return document ? std::optional(textIn(document->root(), "accessToken")) : std::nullopt;
}

std::optional<std::string> readAcceptedNickname(std::string_view text) {
    const auto document = XmlDocument::tryParse(text);
    // The document is tested first because the other two conditions look into it. The message is
    // compared exactly, so "ok" is refused.
    if (!document || toNumber(textIn(document->root(), "status")) != 0 || textIn(document->root(), "message") != "Ok") {
        return std::nullopt;
    }
    // A yes without a name would log in a nameless player, and keep the same nobody in the cached login for good.
    std::string nickname = textIn(document->root(), "nickname");
    return nickname.empty() ? std::nullopt : std::optional(std::move(nickname));
}

} // namespace brisvale
