#pragma once

#include "multiplayer/portal/HostingPage.h"
#include "multiplayer/portal/digest/HTTPDigest.h"
#include "multiplayer/portal/social/GamesPortalConnector.h"

namespace brisvale::multiplayer {

/// A games portal that is asked for its user through its developer API, under our account there. The answer is not
/// read, so no callback is ever called and nobody logs in on these portals.
class DeveloperApiConnector : public GamesPortalConnector {
public:
    explicit DeveloperApiConnector(Platform& platform);

    SocialUser getUser(UserCallback callback) final;
    std::optional<Value::List> getFriends(FriendsCallback /*callback*/) final { return std::nullopt; }
    void login(UserCallback callback) final;

private:
    HostingPage _page;
    std::string _host;
    HTTPDigest _request;
};

/// The connector of the container "mj".
class MiniJuegosConnector final : public DeveloperApiConnector {
public:
    using DeveloperApiConnector::DeveloperApiConnector;

    std::string name() const override { return "MiniJuegos"; }
};

/// The connector of the container "aol".
class AOLConnector final : public DeveloperApiConnector {
public:
    using DeveloperApiConnector::DeveloperApiConnector;

    std::string name() const override { return "whatever"; }
};

} // namespace brisvale::multiplayer
