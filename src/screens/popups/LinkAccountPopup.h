#pragma once

#include "screens/popups/PopupBase.h"

namespace brisvale {

/// Offers a player who logged in with the device to link the account to the social network or the partner. While a
/// link is under way, neither takes a press.
class LinkAccountPopup final : public PopupBase {
public:
    LinkAccountPopup();

    static void show();

private:
    void draw() override;
    void setButtonsActive(bool active);

    Handle _underWay;
};

} // namespace brisvale
