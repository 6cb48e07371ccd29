#pragma once

#include "account/ClubNameEntry.h"
#include "platform/display/Node.h"

namespace brisvale {

/// One row of the club selection. A tap on it makes its club the player's. It is named "club" and the club's id.
class ClubSelectListItem final : public Node {
public:
    /// Every other row is tinted.
    ClubSelectListItem(const ClubNameEntry& club, bool alternate);

    bool isControl() const override { return true; }

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override { _listClicks.cancel(); }
    void onListClick(Point global);
    void wiggleMarker();

    std::int32_t _clubId;
    NodePtr _marker;
    Handle _listClicks;
    Handles _wiggle;
};

} // namespace brisvale
