#pragma once

#include "screens/BasicScreen.h"

namespace brisvale {

class InputField;
class TextField;

/// The first screen, and the one after a logout: the title card, the loading percentage and then the login box. It does
/// not decide when the game begins; the application takes it away once somebody is logged in.
class LaunchIntro final : public BasicScreen {
public:
    using Callback = std::function<void()>;

    /// With a callback the assets are there already, and the login box follows the title card by itself.
    explicit LaunchIntro(Callback loggedIn = {});

    /// Shows how far the loading is, from 0 to 1.
    void setVal(double ratio);
    /// Calls `loggedIn` at once if somebody is, and shows the login box otherwise.
    void assetsLoaded(Callback loggedIn);

private:
    void drawMenu() override;
    void dispose() override;

    void onTitleCardDone();
    void buildLoginBox();
    void onNameKey(Key key);
    void acceptName();
    void showBusy();

    std::shared_ptr<InputField> _name;
    std::shared_ptr<TextField> _progress;
    NodePtr _spinner;
    NodePtr _bird;
    NodePtr _loginBox;
    std::string _prompt;
    Callback _loggedIn;
    Handles _handles;
    Handle _birdMove;
    Handle _boxFade;
};

} // namespace brisvale
