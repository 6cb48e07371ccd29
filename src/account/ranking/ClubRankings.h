#pragma once

#include "account/AccountContext.h"
#include "account/ClubRankingEntry.h"

#include <optional>

namespace brisvale {

/// The clubs' side of the ranking service: their list, their tables of this season and the last, the player's choice
/// among them and the fame credited to it.
class ClubRankings final {
public:
    explicit ClubRankings(AccountContext& context) : _context(context) {}

    /// A club list unlike the one held has arrived, and replaced it.
    Signal<const std::vector<ClubNameEntry>&> listLoaded;
    Signal<> seasonCompleted;

    const std::vector<ClubNameEntry>& list() const { return _list; }
    /// Null for an id that is not in the list.
    const ClubNameEntry* find(std::int32_t clubId) const;
    const std::optional<ClubTable>& table(bool current) const { return season(current).table; }
    const std::optional<std::string>& seasonName(bool current) const { return season(current).name; }
    bool loadError() const { return _loadError; }

    /// Asks for the current table, and for the list if that is still empty.
    void load();
    /// The same, as a new try that the tables hear of.
    void reload();
    void selectClub(std::int32_t clubId);
    void addScore(std::int32_t points, std::int32_t distance);
    /// Raises `seasonCompleted` if the player credited fame to their present club in the last season.
    void checkSeason() const;

private:
    struct Season {
        std::optional<std::string> name;
        std::optional<ClubTable> table;
    };

    const Season& season(bool current) const { return current ? _current : _last; }
    /// A failure sets the load error.
    void request(const std::string& path, std::function<void(std::string)> onAnswer);
    void loadLastSeason();
    void onList(std::string text);
    void onCurrentTable(std::string text);
    void onLastTable(std::string text);

    AccountContext& _context;
    std::vector<ClubNameEntry> _list;
    Season _current;
    Season _last;
    bool _loadError = false;
    Handles _requests;
};

} // namespace brisvale
