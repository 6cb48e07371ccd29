#pragma once

#include "platform/display/LayoutClip.h"

#include <cstdint>

namespace brisvale {

/// A club's row for a selection that is drawn by a layout. It is chosen by a click, or by its parent's
/// `PointSelectEvent`.
class ClubSelectionItem final : public LayoutClip {
public:
    ClubSelectionItem() : LayoutClip("ClubSelectionItem"), _content(part<LayoutClip>("content")) {}

    void setValues(std::int32_t clubId, const std::string& clubName);

    bool isControl() const override { return _clicks.active(); }

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void choose();
    void onClubSelected(std::int32_t clubId);

    std::shared_ptr<LayoutClip> _content;
    std::int32_t _clubId = 0;
    Handle _clicks;
    Handle _arrowSlide;
    Handles _notices;
};

} // namespace brisvale
