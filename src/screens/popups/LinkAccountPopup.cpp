/*
 * Offers two ways to link an account, each of which closes the popup before it starts. The
 * service's login state decides whether the buttons are active: the signal reports changes, and
 * drawing reads the present value.
 */
#include "screens/popups/LinkAccountPopup.h"

#include "account/WebServiceManager.h"
#include "kit/buttons/BtnBase.h"
#include "platform/display/Display.h"
#include "screens/MenuServices.h"
#include "screens/MenuStyle.h"

namespace brisvale {

LinkAccountPopup::LinkAccountPopup() : PopupBase("LinkAccountPopup") {
    onClick("btnFB", [this] {
        close();
        WebServiceManager::inst().linkAccountFB();
    });
    onClick("btnQuorvik", [this] {
        close();
        Display::inst().classic().dispatch(WebServiceManager::REQUEST_LOGINWINDOW);
    });
    _underWay =
        WebServiceManager::inst().loginUnderWayChanged.connect([this](bool underWay) { setButtonsActive(!underWay); });
}

void LinkAccountPopup::show() {
    MenuServices::inst().single<LinkAccountPopup>()->open();
}

void LinkAccountPopup::draw() {
    // The signal only tells of changes, so each showing starts from the state as it is now.
    setButtonsActive(!WebServiceManager::inst().loginUnderWay());
    part<TextField>("txtBody")->setText(menu::text(
        WebServiceManager::socialContainer() ? "TEXT_LINK_ACCOUNT_QUORVIK_FB_DESC" : "TEXT_LINK_ACCOUNT_FB_DESC"));
}

void LinkAccountPopup::setButtonsActive(bool active) {
    // Both buttons switch together, so a second link can't be started from here during the first.
    for (const char* button : {"btnFB", "btnQuorvik"}) {
        part<BtnBase>(button)->setActive(active);
    }
}

} // namespace brisvale
