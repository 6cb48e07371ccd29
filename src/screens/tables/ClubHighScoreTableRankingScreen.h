#pragma once

#include "screens/tables/ClubTableBase.h"

namespace brisvale {

/// The club table of the ranking screen, for the current season or the last.
class ClubHighScoreTableRankingScreen final : public ClubTableBase {
public:
    /// The one table, which outlives the screens.
    static std::shared_ptr<ClubHighScoreTableRankingScreen> inst();

    ClubHighScoreTableRankingScreen() : ClubTableBase(827, 720) {}

    bool actualSeason() const { return _actualSeason; }
    /// The last season is over and shows as it was loaded; going back to the current one reloads the tables.
    void setActualSeason(bool current);

private:
    const std::optional<ClubTable>& shownTable() const override;

    bool _actualSeason = true;
};

} // namespace brisvale
