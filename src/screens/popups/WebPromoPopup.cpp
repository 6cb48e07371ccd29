/*
 * Switches between two sets of texts before the popup opens, and sends the player to a store page
 * whose address comes from the settings.
 */
#include "screens/popups/WebPromoPopup.h"

#include "platform/Platform.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "screens/MenuServices.h"

namespace brisvale {

WebPromoPopup::WebPromoPopup() : PopupBase("WebPromoPopup") {
    onClick("btnAndroid", [this] { openStore("pages.androidStore"); });
    onClick("btnIOs", [this] { openStore("pages.iosStore"); });
}

// Sets all four texts at each call, so the variant of an earlier showing can't linger.
void WebPromoPopup::show(bool achievementVariant) {
    const auto popup = MenuServices::inst().single<WebPromoPopup>();
    popup->part("txtAch")->setVisible(achievementVariant);
    popup->part("txtHeaderAch")->setVisible(achievementVariant);
    popup->part("txtNormal")->setVisible(!achievementVariant);
    popup->part("txtHeaderNormal")->setVisible(!achievementVariant);
    popup->open();
}

// Takes the name of a setting, not an address, and closes the popup once the device has been asked
// to open the page.
void WebPromoPopup::openStore(std::string_view setting) {
    Platform& platform = Platform::inst();
    platform.device.openUrl(platform.settings.text(setting));
    close();
}

} // namespace brisvale
