#pragma once

#include "screens/popups/PopupBase.h"

namespace brisvale {

/// Points a player of a web edition to the game's pages in the two app stores.
class WebPromoPopup final : public PopupBase {
public:
    WebPromoPopup();

    /// The variant explains that achievements are won in the app.
    static void show(bool achievementVariant = false);

private:
    void openStore(std::string_view setting);
};

} // namespace brisvale
