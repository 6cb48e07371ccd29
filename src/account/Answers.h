#pragma once

#include "account/ClubRankingEntry.h"
#include "account/PlayerFameRankingEntry.h"
#include "account/PlayerInfo.h"

#include <optional>
#include <string_view>

namespace brisvale {

// Readers for the answers of the ranking service and the partner service. They take any bytes. A text that is not
// well-formed XML gives none; in one that is, a missing number reads as 0 and a missing text as empty. Lists keep at
// most a bound of rows that no real answer reaches, so that a service cannot fill the game's memory and frames with
// rows; the rows past it are dropped, and the drop is logged.

/// A club list or a season's table has a row for each club, and there are a few hundred at most.
inline constexpr std::size_t MAX_CLUB_ROWS = 500;
/// The game asks for pages of 25 players, and its list holds 100 rows.
inline constexpr std::size_t MAX_FAME_ROWS = 100;

/// The clubs' standings in one season.
struct ClubTableAnswer {
    std::string seasonName;
    ClubTable table;
};

/// One page of a ranking of players, and how many the whole ranking has.
struct FamePageAnswer {
    std::int32_t total = 0;
    FameRows rows;
};

/// The outcome of linking another account to the player.
struct LinkAnswer {
    /// 0 when the link was made.
    std::int32_t errorCode = 0;
    PlayerInfo player;
};

// The readers of lists take their text, and read a long answer where it lies rather than in a copy.

/// Sorted by name.
std::optional<std::vector<ClubNameEntry>> readClubList(std::string text);
std::optional<ClubTableAnswer> readClubTable(std::string text);
std::optional<FamePageAnswer> readFamePage(std::string text);

/// These two also give none for a success that names no player at all, such as a hotel network's welcome page.
std::optional<PlayerInfo> readLoginAnswer(std::string_view text);
std::optional<LinkAnswer> readLinkAnswer(std::string_view text);

std::optional<std::string> readAccessToken(std::string_view text);
/// The account's nickname, and none for anything but the exact form of success with a nickname.
std::optional<std::string> readAcceptedNickname(std::string_view text);

} // namespace brisvale
