#pragma once

#include "platform/display/TextField.h"

namespace brisvale {

/// The main screen's account panel: who plays, for which club, the links to change either, and the rating teaser. It
/// follows the login and the club, and hides while the club tables cannot be loaded.
class PlayerBoxScene final : public Node {
public:
    PlayerBoxScene();

private:
    void onRemovedFromStage() override { _notices.cancel(); }
    void addLinks();
    void followNotices();
    void update();

    /// Inside the social network's page, the account is the page's business.
    bool _inSocialNetwork;
    std::shared_ptr<TextField> _txtName;
    std::shared_ptr<TextField> _txtFan;
    std::shared_ptr<TextField> _txtTeam;
    NodePtr _imgBeAFan;
    NodePtr _rater;
    NodePtr _btnLogout;
    NodePtr _btnLogin;
    Handles _notices;
};

} // namespace brisvale
