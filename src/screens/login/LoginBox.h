#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {

class BtnBaseScene;

/// The launch screen's speech bubble with the ways in: a typed name, the social network and, where the game is not
/// hosted by a page with a login of its own, a partner account. The name field itself lies over it in the classic tree.
/// While a login is under way, none of them takes a press.
class LoginBox final : public LayoutClip {
public:
    explicit LoginBox(std::function<void()> acceptName);

private:
    std::shared_ptr<BtnBaseScene> addAccountButton(std::string name, std::string_view textures, std::string_view textId,
                                                   double x);
    void setButtonsActive(bool active);

    std::vector<std::shared_ptr<BtnBaseScene>> _buttons;
    Handle _underWay;
};

} // namespace brisvale
