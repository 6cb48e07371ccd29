#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {

/// Asks a player without a club to pick one before the run. Its two buttons do the work, and each closes it.
class ChooseTeamPopup final : public LayoutClip {
public:
    ChooseTeamPopup() : LayoutClip("ChooseTeamPopup") {}

    /// Closes the prompt that the button sits on, if it sits on one.
    static void closeAround(Node& button) {
        if (auto* prompt = dynamic_cast<ChooseTeamPopup*>(button.parent())) {
            prompt->removeFromParent();
        }
    }
};

} // namespace brisvale
