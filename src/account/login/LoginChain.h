#pragma once

#include "account/AccountContext.h"
#include "account/login/CachedLogin.h"
#include "account/login/GUID.h"
#include "account/partner/PartnerSignIn.h"

namespace brisvale {

class CustomSocialConnector;

/// How a player becomes known to the ranking service: by a name on this device, a social account or a partner
/// account. The last two are first put to the partner, since a social account may belong to a partner account. In
/// link mode the identity that comes out is added to the present player instead of logging in.
class LoginChain final {
public:
    LoginChain(AccountContext& context, CustomSocialConnector& social);

    /// After a login, online or offline, has been announced.
    Signal<> completed;
    Signal<std::int32_t> linkRefused;
    /// An account link got no answer that could be read; nothing has changed.
    Signal<> linkFailed;

    bool loggedIn() const { return _loggedIn; }

    /// Logs in whom the hosting page or the last start left, or reports that there is nobody.
    void checkUserLogin();
    void loginByDeviceId(const std::string& name);
    void loginByFacebook();
    void loginByPartner(const PartnerCredentials& credentials);
    void linkFacebook();
    void linkPartner(const PartnerCredentials& credentials);
    void logout();

private:
    /// The start waits for a restored login, so that one may not end in silence.
    enum class Source { Player, Restored };

    std::optional<Identity> identityOnPage() const;
    void onUserReceived(const Identity& user, Source source);
    void checkFacebookUser(const Identity& user, Source source);
    void loginOrLink(const Identity& identity);
    void failAuth();

    void login(Identity identity);
    void onLoginAnswer(const HttpResponse& response);
    void loginOffline();
    void linkAccount(const std::string& origin, const std::string& socialId);
    void onLinkAnswer(const HttpResponse& response);

    void setLoggedIn(bool loggedIn);
    void announcePlayer() const;
    std::string uncached(const std::string& address) const;

    AccountContext& _context;
    CustomSocialConnector& _social;
    CachedLogin _cache;
    GUID _guid;
    PartnerSignIn _partner;
    bool _loggedIn = false;
    bool _linking = false;
    Handles _handles;
};

} // namespace brisvale
