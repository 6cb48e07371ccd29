#include "screens/popups/LeavePopup.h"

#include "screens/GameContainer.h"
#include "screens/MenuServices.h"

namespace brisvale {

LeavePopup::LeavePopup() : PopupBase("LeavePopup") {
    onClick("btnNo", [this] { close(); });
    onClick("btnConfirm", [this] {
        if (const auto confirm = _onConfirm) {
            confirm();
        }
        close();
    });
}

void LeavePopup::show(std::function<void()> onConfirm) {
    if (GameContainer::instOrNull() == nullptr) {
        return;
    }
    // The device draws a web page over everything, so it would hide the question.
    WebView::inst().close();
    const auto popup = MenuServices::inst().single<LeavePopup>();
    popup->_onConfirm = std::move(onConfirm);
    popup->open();
}

} // namespace brisvale
