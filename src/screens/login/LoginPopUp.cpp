/*
 * Runs the partner login form through stage events and account service signals, which it follows
 * from entering the stage until leaving it, even while hidden. A request for the login window
 * opens it, and send() passes the input to the service. Success or a refused link closes it, while
 * a failed login leaves it open with an error.
 */
#include "screens/login/LoginPopUp.h"

#include "account/WebServiceManager.h"
#include "kit/buttons/BtnBase.h"
#include "platform/Platform.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"
#include "run/PlayField.h"
#include "screens/Canvas.h"
#include "screens/DialogManager.h"
#include "screens/MenuStyle.h"

namespace brisvale {
namespace {

void openRegistrationPage() {
    Platform& platform = Platform::inst();
    platform.device.openUrl(platform.settings.text("partner.site") + "/community/login/registrieren/?gomobile=1");
}

} // namespace

LoginPopUp::LoginPopUp()
    : LayoutClip("LoginPopUp"),
      _login(part<InputField>("LoginInput")),
      _password(part<InputField>("PWInput")),
      _send(part<BtnBase>("btnLogin")),
      _blocker(menu::makeShade(0)) {
    _password->setPassword(true);
    setVisible(false);
}

void LoginPopUp::onAddedToStage() {
    LayoutClip::onAddedToStage();
    // These handlers also run when the form was never opened, so close() has to work on a hidden
    // form.
    _listeners += stage()->on(WebServiceManager::REQUEST_LOGINWINDOW, [this] { open(); });
    _listeners += stage()->on(WebServiceManager::LOGIN_SUCCESS, [this] { close(); });
    _listeners += stage()->on(WebServiceManager::AUTH_FAILED, [this] {
        showError(true);
        DialogManager::inst().dismissProgress();
    });
    WebServiceManager& service = WebServiceManager::inst();
    // The popup that explains a refusal lies in the scene, where the form would hide it.
    _listeners += service.linkRefused.connect([this](std::int32_t /*code*/) { close(); });
    // Whichever form or screen it was sent from, and whatever else ends meanwhile.
    _send->setActive(!service.loginUnderWay());
    // The state is read once above because this signal only tells of later changes.
    _listeners += service.loginUnderWayChanged.connect([this](bool underWay) { _send->setActive(!underWay); });
    _listeners += _send->on(BtnBase::CLICKED, [this] { send(); });
    _listeners += part("btnClose")->on(BtnBase::CLICKED, [this] { close(); });
    _listeners += part("btnRegister")->on(BtnBase::CLICKED, openRegistrationPage);
    for (InputField* field : {_login.get(), _password.get()}) {
        // Tapping into a field empties it, so an entry is typed anew and not corrected. The raw
        // pointers hold because the popup's members own both fields.
        _listeners += field->on(InputField::FOCUS_IN, [field] { field->setText(""); });
    }
}

void LoginPopUp::onRemovedFromStage() {
    LayoutClip::onRemovedFromStage();
    // Listeners go first, so nothing can reopen the form while it is being closed.
    _listeners.cancel();
    close();
}

void LoginPopUp::open() {
    // The blocker is a child of the menu layer and not of this form, so hiding the form does not
    // hide it; close() has to remove it separately.
    PlayField::menuLayer().addChild(_blocker);
    setVisible(true);
    // Clears the error that an earlier attempt may have left.
    showError(false);
}

void LoginPopUp::close() {
    _blocker->removeFromParent();
    setVisible(false);
    DialogManager::inst().dismissProgress();
}

void LoginPopUp::send() {
    DialogManager::inst().showProgress("Logging in");
    if (_login->text().empty() || _password->text().empty()) {
        return;
    }
    WebServiceManager& service = WebServiceManager::inst();
    // The same two entries serve both purposes: a player who is logged in links the partner
    // account to the current one, anyone else logs in with it.
    if (service.logedIn()) {
        service.linkAccountQuorvik(_login->text(), _password->text());
    } else {
        service.loginAndroid(_login->text(), _password->text());
    }
}

void LoginPopUp::showError(bool failed) {
    // The two texts take turns, so exactly one of them is visible.
    part("txtError")->setVisible(failed);
    part("txtLogin")->setVisible(!failed);
}

} // namespace brisvale
