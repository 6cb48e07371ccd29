#pragma once

#include "multiplayer/portal/HostingPage.h"
#include "multiplayer/portal/social/GamesPortalConnector.h"
#include "platform/core/Handle.h"

namespace brisvale::multiplayer {

/// A games portal whose page knows only the user's id. Profile and friends come from our social gateway, as XML.
class SpielAffeConnector final : public GamesPortalConnector {
public:
    explicit SpielAffeConnector(Platform& platform);

    /// The callback gets a null value when the gateway fails. With nobody logged in it gets one at once, and the
    /// portal's login opens.
    SocialUser getUser(UserCallback callback) override;
    std::string name() const override { return "spielaffe"; }
    /// The callback is not called when the gateway fails.
    std::optional<Value::List> getFriends(FriendsCallback callback) override;
    void login(UserCallback callback) override;

    /// The last user that the gateway delivered, or a null value.
    const SocialUser& cachedUser() const { return _cachedUser; }

private:
    std::string query(const std::string& portalUser) const;

    HttpClient& _http;
    HostingPage _page;
    std::string _gateway;
    SocialUser _cachedUser;
    Handle _userRequest;
    Handle _friendsRequest;
};

} // namespace brisvale::multiplayer
