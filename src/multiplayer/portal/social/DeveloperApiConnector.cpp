#include "multiplayer/portal/social/DeveloperApiConnector.h"

#include "platform/core/Settings.h"
#include "platform/net/Url.h"

namespace brisvale::multiplayer {

DeveloperApiConnector::DeveloperApiConnector(Platform& platform)
    : _page(platform),
      _host(platform.settings.text("portal.developerApi.host")),
      _request(platform.http, platform.random,
               {.userName = platform.settings.text("portal.developerApi.userName"),
                .password = platform.settings.text("portal.developerApi.password")}) {}

SocialUser DeveloperApiConnector::getUser(UserCallback /*callback*/) {
    const std::optional<std::string> portalUser = _page.name("zb_sa_getUser");
    // The page must not steer our account to another path, and escaping does nothing against these two.
    if (portalUser && portalUser != "." && portalUser != "..") {
        _request.load({.url = "http://" + _host + "/2.1/" + urlEncode(*portalUser)});
    }
    return {};
}

void DeveloperApiConnector::login(UserCallback /*callback*/) {
    _page.call("zb_sa_login");
}

} // namespace brisvale::multiplayer
