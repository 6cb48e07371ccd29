#pragma once

#include "screens/popups/PopupBase.h"

namespace brisvale {

/// Asks whether the player really wants to quit.
class LeavePopup final : public PopupBase {
public:
    LeavePopup();

    /// A later call replaces the callback. Nothing shows while there is no game container.
    static void show(std::function<void()> onConfirm);

private:
    std::function<void()> _onConfirm;
};

} // namespace brisvale
