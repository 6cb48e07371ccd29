#pragma once

#include "screens/popups/PopupBase.h"

namespace brisvale {

/// Offers a player who logged in with the device to link the account to the social network or the partner.
class LinkAccountPopup final : public PopupBase {
public:
    LinkAccountPopup();

    static void show();

private:
    void draw() override;
};

} // namespace brisvale
