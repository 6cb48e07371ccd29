#include "screens/popups/LinkAccountPopup.h"

#include "account/WebServiceManager.h"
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
}

void LinkAccountPopup::show() {
    MenuServices::inst().single<LinkAccountPopup>()->open();
}

void LinkAccountPopup::draw() {
    part<TextField>("txtBody")->setText(menu::text(
        WebServiceManager::socialContainer() ? "TEXT_LINK_ACCOUNT_QUORVIK_FB_DESC" : "TEXT_LINK_ACCOUNT_FB_DESC"));
}

} // namespace brisvale
