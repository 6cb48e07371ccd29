#pragma once

#include "screens/popups/PopupBase.h"

namespace brisvale {

/// Asks for a rating in the store. However it is closed, the rating box starts over.
class RaterPopup final : public PopupBase {
public:
    RaterPopup();

    static void show();

private:
    void close() override;
};

} // namespace brisvale
