#pragma once

#include "kit/social/ISocialConnector.h"

namespace brisvale::multiplayer {

/// What the games portals have in common: no chat, posts, invitations or adverts, and no way to log out.
class GamesPortalConnector : public ISocialConnector {
public:
    bool chatEnabled() const final { return false; }
    bool postEnabled() const final { return false; }
    bool friendInviteEnabled() const final { return false; }
    bool postrollEnabled() const final { return false; }
    void inviteFriend(const std::string& /*id*/) final {}
    void logout() final {}
};

} // namespace brisvale::multiplayer
