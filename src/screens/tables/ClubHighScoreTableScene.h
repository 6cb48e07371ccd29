#pragma once

#include "screens/tables/ClubTableBase.h"

namespace brisvale {

/// The club table of the main and result screens: always the current season, in a window with its name at the foot.
class ClubHighScoreTableScene final : public ClubTableBase {
public:
    /// The one table, which outlives the screens.
    static std::shared_ptr<ClubHighScoreTableScene> inst();

    ClubHighScoreTableScene();

private:
    const std::optional<ClubTable>& shownTable() const override;
    void drawBesideRows(Node& content) override;
};

} // namespace brisvale
