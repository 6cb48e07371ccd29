#pragma once

#include "account/AccountContext.h"
#include "account/login/CachedLogin.h"
#include "account/login/GUID.h"
#include "account/partner/PartnerSignIn.h"

#include <set>

namespace brisvale {

class CustomSocialConnector;

/// How a player becomes known to the ranking service: by a name on this device, a social account or a partner
/// account. The last two are first put to the partner, since a social account may belong to a partner account. A link
/// adds the identity that comes out to the present player instead of logging in.
///
/// Each login or link that the player asks for goes its own way, with its own mode, from the asking (the social
/// network's dialog and the partner's check included) to its outcome, and the chain tells while any is under way. A
/// logout drops them all.
class LoginChain final {
public:
    LoginChain(AccountContext& context, CustomSocialConnector& social);

    /// After a login, online or offline, has been announced.
    Signal<> completed;
    Signal<std::int32_t> linkRefused;
    /// With `underWay()`, as it changes.
    Signal<bool> underWayChanged;

    bool loggedIn() const { return _loggedIn; }
    /// A login or link that the player asked for has no outcome yet. The restored login of the start is not one.
    bool underWay() const { return !_underWay.empty(); }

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

    /// One login or link on its way.
    struct Attempt {
        Source source = Source::Restored;
        bool linking = false;
        /// Among the player's; 0 for a restored login.
        std::uint64_t number = 0;
    };

    Attempt begin(bool linking);
    /// The attempt has its outcome. Harmless for one that has ended before.
    void end(const Attempt& attempt);
    void askSocialNetwork(const Attempt& attempt);
    void checkPartner(const PartnerCredentials& credentials, const Attempt& attempt);

    std::optional<Identity> identityOnPage() const;
    void onUserReceived(const Identity& user, const Attempt& attempt);
    void checkFacebookUser(const Identity& user, const Attempt& attempt);
    void loginOrLink(const Identity& identity, const Attempt& attempt);
    void failAuth(const Attempt& attempt);

    void login(Identity identity, const Attempt& attempt);
    void onLoginAnswer(const HttpResponse& response, const Attempt& attempt);
    void loginOffline();
    void linkAccount(const std::string& origin, const std::string& socialId, const Attempt& attempt);
    void onLinkAnswer(const HttpResponse& response, const Attempt& attempt);

    void setLoggedIn(bool loggedIn);
    void announcePlayer() const;
    std::string uncached(const std::string& address) const;

    AccountContext& _context;
    CustomSocialConnector& _social;
    CachedLogin _cache;
    GUID _guid;
    PartnerSignIn _partner;
    bool _loggedIn = false;
    std::set<std::uint64_t> _underWay;
    std::uint64_t _attempts = 0;
    /// The attempt that waits for the social network's user. A new login there replaces it.
    std::optional<Attempt> _socialLogin;
    /// The login and link requests on their way.
    Handles _requests;
    Handles _handles;
};

} // namespace brisvale
