#pragma once

#include "account/ClubRankingEntry.h"
#include "platform/display/TextField.h"

namespace brisvale {

/// One row of a club table. Places count from 0, and show from 1.
class ListItem final : public Node {
public:
    ListItem(const ClubRankingEntry& entry, int place);

    std::int32_t id() const { return _id; }
    /// The row keeps its place.
    void setEntry(const ClubRankingEntry& entry);
    void setShowMarker(bool show) { _marker->setVisible(show); }
    std::int32_t actualPoints() const { return _points; }
    void setNewPoints(std::int32_t points);
    int actualRank() const { return _place; }
    /// Slides the row to that place. As it rises, the list scrolls after it.
    void setNewRank(int place);
    /// Ends a slide at once.
    void settle();

private:
    void showPlace(int place);

    std::int32_t _id = 0;
    std::int32_t _points = 0;
    int _place = 0;
    NodePtr _marker;
    std::shared_ptr<TextField> _rankText;
    std::shared_ptr<TextField> _nameText;
    std::shared_ptr<TextField> _pointsText;
    Handles _slide;
};

} // namespace brisvale
