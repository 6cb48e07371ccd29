#pragma once

#include "kit/buttons/BtnBase.h"

namespace brisvale {

/// Tells a guest that the rankings need a login. It starts hidden, and no screen places it at present.
class LoginPopUpHighScore final : public LayoutClip {
public:
    LoginPopUpHighScore()
        : LayoutClip("LoginPopUpHighScore"),
          _close(part("BtnCloseClub_SelectionTable")->on(BtnBase::CLICKED, [this] { setVisible(false); })) {
        setVisible(false);
    }

private:
    Handle _close;
};

} // namespace brisvale
