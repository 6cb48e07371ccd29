#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {

class BtnBase;
class InputField;

/// The form for signing in with a partner account, or for linking one while logged in. A screen that offers it places a
/// hidden copy, which shows itself when the login window is asked for. While a login or link is under way, its send
/// button takes no press, so that an impatient finger sends no second one.
class LoginPopUp final : public LayoutClip {
public:
    LoginPopUp();

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    void open();
    void close();
    void send();
    void showError(bool failed);

    std::shared_ptr<InputField> _login;
    std::shared_ptr<InputField> _password;
    std::shared_ptr<BtnBase> _send;
    NodePtr _blocker;
    Handles _listeners;
};

} // namespace brisvale
