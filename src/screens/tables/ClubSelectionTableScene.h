#pragma once

#include "platform/display/Node.h"

namespace brisvale {

/// The window in which the player chooses a club. It starts hidden, comes and goes with each request for it, and closes
/// a moment after a club has been chosen. Its rows are the menus' one `ClubSelectionList`.
class ClubSelectionTableScene final : public Node {
public:
    static constexpr double CLOSE_DELAY_SECONDS = 1.5;

    ClubSelectionTableScene();

private:
    void onRemovedFromStage() override { _notices.cancel(); }
    void addScrollHint();
    void setOpen(bool open);

    Handles _notices;
    Handle _closing;
};

} // namespace brisvale
