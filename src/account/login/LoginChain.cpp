#include "account/login/LoginChain.h"

#include "account/AccountEvents.h"
#include "account/Answers.h"
#include "account/ClubEvents.h"
#include "account/partner/PartnerCookie.h"
#include "account/social/CustomSocialConnector.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/device/PageBridge.h"
#include "platform/net/Url.h"

#include <utility>

namespace brisvale {
namespace {

using Outcome = PartnerSignIn::Outcome;

Identity partnerAccount(const std::string& nickname) {
    return {nickname, Identity::PARTNER, nickname};
}

} // namespace

LoginChain::LoginChain(AccountContext& context, CustomSocialConnector& social)
    : _context(context),
      _social(social),
      _cache(context.platform.storage),
      _guid(context.platform),
      _partner(context.platform) {
    _handles += social.loginAbandoned.connect([this] { _linking = false; });
}

void LoginChain::checkUserLogin() {
    if (const auto visitor = identityOnPage()) {
        onUserReceived(*visitor, Source::Restored);
    } else if (const auto last = _cache.identity()) {
        onUserReceived(*last, Source::Restored);
    } else {
        _context.hub.dispatch(AccountEvents::LOGIN_STATUS_CHANGED);
    }
}

void LoginChain::loginByDeviceId(const std::string& name) {
    onUserReceived({name + "@" + _guid.deviceId(), Identity::DEVICE, name}, Source::Player);
}

void LoginChain::loginByFacebook() {
    _social.login([this](const SocialUser& user) {
        onUserReceived({user["id"].asText(), user["socialOrigin"].asText(), user["name"].asText()}, Source::Player);
    });
}

void LoginChain::loginByPartner(const PartnerCredentials& credentials) {
    _partner.check(credentials, [this](const PartnerSignIn::Verdict& verdict) {
        if (verdict.outcome == Outcome::Accepted) {
            loginOrLink(partnerAccount(verdict.nickname));
        } else {
            failAuth();
        }
    });
}

void LoginChain::linkFacebook() {
    _linking = true;
    loginByFacebook();
}

void LoginChain::linkPartner(const PartnerCredentials& credentials) {
    _linking = true;
    loginByPartner(credentials);
}

void LoginChain::logout() {
    _context.player = {};
    _cache.forget();
    setLoggedIn(false);
    _social.logout();
    _context.dispatchOnStage(ClubSelectEvent::SELECT_CLUB, {.id = -1});
}

std::optional<Identity> LoginChain::identityOnPage() const {
    PageBridge* page = _context.platform.page;
    if (page == nullptr) {
        return std::nullopt;
    }
    const auto nickname = nicknameInCookie(page->callForText("getCookie", {"teilnehmer"}).value_or(""),
                                           _context.platform.settings.text("partner.cookieSeparator"));
    return nickname ? std::optional(partnerAccount(*nickname)) : std::nullopt;
}

void LoginChain::onUserReceived(const Identity& user, Source source) {
    if (user.origin == Identity::FACEBOOK) {
        checkFacebookUser(user, source);
    } else if (std::exchange(_linking, false)) {
        // Only the social network hands over a user to be linked.
        linkAccount(Identity::FACEBOOK, user.socialId);
    } else {
        login(user);
    }
}

void LoginChain::checkFacebookUser(const Identity& user, Source source) {
    const auto onVerdict = [this, user, source](const PartnerSignIn::Verdict& verdict) {
        switch (verdict.outcome) {
        case Outcome::Accepted:
            loginOrLink(partnerAccount(verdict.nickname));
            break;
        case Outcome::Refused:
            loginOrLink(user);
            break;
        case Outcome::Unreachable:
            failAuth();
            if (source == Source::Restored) {
                loginOffline();
            }
            break;
        }
    };
    _partner.check({.login = user.socialId, .useFacebook = true}, onVerdict);
}

void LoginChain::loginOrLink(const Identity& identity) {
    if (std::exchange(_linking, false)) {
        linkAccount(identity.origin, identity.socialId);
    } else {
        login(identity);
    }
}

void LoginChain::failAuth() {
    _linking = false;
    _context.dispatchOnStage(AccountEvents::AUTH_FAILED);
}

void LoginChain::login(Identity identity) {
    _context.hub.dispatch(AccountEvents::LOGIN_IN_PROGRESS);
    if (identity.name.empty()) {
        identity.name = identity.socialId;
    }
    _cache.remember(identity);
    const std::string query = queryString(
        {{"socialid", identity.socialId}, {"socialorigin", identity.origin}, {"displayname", identity.name}});
    _handles +=
        _context.get(uncached("/login?" + query), [this](const HttpResponse& response) { onLoginAnswer(response); });
}

void LoginChain::onLoginAnswer(const HttpResponse& response) {
    auto player = response.ok() ? readLoginAnswer(response.body) : std::nullopt;
    if (!player) {
        log::warning("Logging in offline: {}", response.ok() ? "the answer names no player" : response.error);
        loginOffline();
        return;
    }
    _context.player = std::move(*player);
    _cache.remember(_context.player);
    setLoggedIn(true);
    _context.tagClub();
    announcePlayer();
    completed.emit();
}

void LoginChain::loginOffline() {
    if (!_cache.identity()) {
        // The player has logged out in the meantime.
        return;
    }
    _context.player = _cache.offlinePlayer();
    setLoggedIn(true);
    announcePlayer();
    completed.emit();
}

void LoginChain::linkAccount(const std::string& origin, const std::string& socialId) {
    const std::string query = queryString(
        {{"newsocialid", socialId}, {"newsocialorigin", origin}, {"userdbid", std::to_string(_context.player.dbId)}});
    _handles += _context.get(uncached("/linkaccount?" + query),
                             [this](const HttpResponse& response) { onLinkAnswer(response); });
}

void LoginChain::onLinkAnswer(const HttpResponse& response) {
    auto answer = response.ok() ? readLinkAnswer(response.body) : std::nullopt;
    if (!answer) {
        log::warning("The account was not linked: {}", response.ok() ? "the answer names no player" : response.error);
        linkFailed.emit();
    } else if (answer->errorCode != 0) {
        linkRefused.emit(answer->errorCode);
    } else {
        _context.player = std::move(answer->player);
        announcePlayer();
    }
}

void LoginChain::setLoggedIn(bool loggedIn) {
    _loggedIn = loggedIn;
    _context.hub.dispatch(AccountEvents::LOGIN_STATUS_CHANGED);
}

void LoginChain::announcePlayer() const {
    _context.dispatchOnStage(ClubSelectEvent::SELECT_CLUB, {.id = _context.player.club});
    _context.dispatchOnStage(AccountEvents::LOGIN_SUCCESS);
    _context.hub.dispatch(AccountEvents::LOGIN_SUCCESS);
}

/// A nameless random field keeps caches on the way from answering.
std::string LoginChain::uncached(const std::string& address) const {
    return fmt::format("{}&{}", address, toInt(_context.platform.random.next() * 1000));
}

} // namespace brisvale
