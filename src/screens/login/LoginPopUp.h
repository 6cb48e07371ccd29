#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {

class InputField;

/// The form for signing in with a partner account, or for linking one while logged in. A screen that offers it places a
/// hidden copy, which shows itself when the login window is asked for.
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
    NodePtr _blocker;
    Handles _listeners;
};

} // namespace brisvale
