/*
 * Turns the page's cookie, the cached login or a player's request into an identity, and sends that
 * to the ranking service as a login or a link. Facebook users and partner credentials pass the
 * partner check first, while device names and restored partner accounts go straight to login(). An
 * Attempt is copied through the callbacks, so each step still knows its mode and source. The
 * player's attempts stay in _underWay until end() or logout() removes them. _context.player has to
 * be set before setLoggedIn() and announcePlayer(), because both send out events about it.
 */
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
    _handles += social.loginAbandoned.connect([this] {
        // The slot is emptied before the attempt ends, so a user who arrives afterwards finds no
        // waiting attempt and is ignored.
        if (const auto attempt = std::exchange(_socialLogin, std::nullopt)) {
            end(*attempt);
        }
    });
}

void LoginChain::checkUserLogin() {
    // The page comes before the cache, so a partner account signed in there replaces the last
    // login. The empty braces make a restored attempt with number 0, which is not entered in
    // _underWay.
    if (const auto visitor = identityOnPage()) {
        onUserReceived(*visitor, {});
    } else if (const auto last = _cache.identity()) {
        onUserReceived(*last, {});
    } else {
        _context.hub.dispatch(AccountEvents::LOGIN_STATUS_CHANGED);
    }
}

void LoginChain::loginByDeviceId(const std::string& name) {
    // The device id is part of the social id, so "anna" on two devices is two players, while both
    // are displayed as "anna".
    onUserReceived({name + "@" + _guid.deviceId(), Identity::DEVICE, name}, begin(false));
}

void LoginChain::loginByFacebook() {
    askSocialNetwork(begin(false));
}

void LoginChain::loginByPartner(const PartnerCredentials& credentials) {
    checkPartner(credentials, begin(false));
}

void LoginChain::linkFacebook() {
    askSocialNetwork(begin(true));
}

void LoginChain::linkPartner(const PartnerCredentials& credentials) {
    checkPartner(credentials, begin(true));
}

void LoginChain::logout() {
    // What was asked for before belongs to the player who goes.
    _requests.cancel();
    _partner.cancel();
    _socialLogin.reset();
    // The set is emptied before the signal, so listeners already see underWay() as false. However
    // many attempts were running, they hear of it once.
    if (!std::exchange(_underWay, {}).empty()) {
        underWayChanged.emit(false);
    }
    _context.player = {};
    _cache.forget();
    setLoggedIn(false);
    _social.logout();
    _context.dispatchOnStage(ClubSelectEvent::SELECT_CLUB, {.id = -1});
}

LoginChain::Attempt LoginChain::begin(bool linking) {
    // Counting starts at 1, which leaves 0 to restored logins.
    const Attempt attempt{.source = Source::Player, .linking = linking, .number = ++_attempts};
    _underWay.insert(attempt.number);
    // Only the step from none to one is signalled. If attempts 1 and 2 overlap, listeners get true
    // at the start of 1 and false when the later of the two ends.
    if (_underWay.size() == 1) {
        underWayChanged.emit(true);
    }
    return attempt;
}

void LoginChain::end(const Attempt& attempt) {
    // The erase count matters: a restored login has nothing to erase, and without this check its
    // end would signal false although true was never sent.
    if (_underWay.erase(attempt.number) > 0 && _underWay.empty()) {
        underWayChanged.emit(false);
    }
}

void LoginChain::askSocialNetwork(const Attempt& attempt) {
    // The network keeps one callback, so an earlier login that still waits is over.
    if (const auto replaced = std::exchange(_socialLogin, attempt)) {
        end(*replaced);
    }
    _social.login([this](const SocialUser& user) {
        // The user goes to the attempt waiting now, which is not captured by the callback. After a
        // logout there is none, and the user is dropped.
        if (const auto waiting = std::exchange(_socialLogin, std::nullopt)) {
            onUserReceived({user["id"].asText(), user["socialOrigin"].asText(), user["name"].asText()}, *waiting);
        }
    });
}

void LoginChain::checkPartner(const PartnerCredentials& credentials, const Attempt& attempt) {
    _partner.check(credentials, [this, attempt](const PartnerSignIn::Verdict& verdict) {
        if (verdict.outcome == Outcome::Accepted) {
            loginOrLink(partnerAccount(verdict.nickname), attempt);
        } else {
            failAuth(attempt);
        }
    });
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

void LoginChain::onUserReceived(const Identity& user, const Attempt& attempt) {
    // This holds for a cached Facebook identity too, so the partner is asked again at each start
    // that restores one.
    if (user.origin == Identity::FACEBOOK) {
        checkFacebookUser(user, attempt);
    } else if (attempt.linking) {
        // Only the social network hands over a user to be linked.
        linkAccount(Identity::FACEBOOK, user.socialId, attempt);
    } else {
        login(user, attempt);
    }
}

void LoginChain::checkFacebookUser(const Identity& user, const Attempt& attempt) {
    // An accepted check replaces the Facebook user with the partner account it belongs to, and a
    // refused one goes on with the Facebook user. If the partner cannot be reached, it is unknown
    // which of the two is right, so neither is sent to the ranking service.
    const auto onVerdict = [this, user, attempt](const PartnerSignIn::Verdict& verdict) {
        switch (verdict.outcome) {
        case Outcome::Accepted:
            loginOrLink(partnerAccount(verdict.nickname), attempt);
            break;
        case Outcome::Refused:
            loginOrLink(user, attempt);
            break;
        case Outcome::Unreachable:
            failAuth(attempt);
            // A restored user came from the cache, so there is a player to go on with offline. An
            // attempt by the player ends with AUTH_FAILED alone.
            if (attempt.source == Source::Restored) {
                loginOffline();
            }
            break;
        }
    };
    _partner.check({.login = user.socialId, .useFacebook = true}, onVerdict);
}

void LoginChain::loginOrLink(const Identity& identity, const Attempt& attempt) {
    if (attempt.linking) {
        linkAccount(identity.origin, identity.socialId, attempt);
    } else {
        login(identity, attempt);
    }
}

void LoginChain::failAuth(const Attempt& attempt) {
    end(attempt);
    _context.dispatchOnStage(AccountEvents::AUTH_FAILED);
}

void LoginChain::login(Identity identity, const Attempt& attempt) {
    _context.hub.dispatch(AccountEvents::LOGIN_IN_PROGRESS);
    // Filled in before caching and sending, so the cache and the service get the same name.
    if (identity.name.empty()) {
        identity.name = identity.socialId;
    }
    // This has to come before the request: if that fails, loginOffline() takes the player from the
    // cache and gives up when it is empty.
    _cache.remember(identity);
    const std::string query = queryString(
        {{"socialid", identity.socialId}, {"socialorigin", identity.origin}, {"displayname", identity.name}});
    _requests += _context.get(uncached("/login?" + query),
                              [this, attempt](const HttpResponse& response) { onLoginAnswer(response, attempt); });
}

void LoginChain::onLoginAnswer(const HttpResponse& response, const Attempt& attempt) {
    // Ended first, so that listeners to the events below no longer find this attempt under way.
    end(attempt);
    auto player = response.ok() ? readLoginAnswer(response.body) : std::nullopt;
    // A failed request and an answer without a player are treated alike: both lead to the offline
    // login.
    if (!player) {
        log::warning("Logging in offline: {}", response.ok() ? "the answer names no player" : response.error);
        loginOffline();
        return;
    }
    _context.player = std::move(*player);
    // Adds the database id and club from the answer, which a later offline login will use.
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

void LoginChain::linkAccount(const std::string& origin, const std::string& socialId, const Attempt& attempt) {
    // The present player's database id tells the service which account gains the new identity.
    const std::string query = queryString(
        {{"newsocialid", socialId}, {"newsocialorigin", origin}, {"userdbid", std::to_string(_context.player.dbId)}});
    _requests += _context.get(uncached("/linkaccount?" + query),
                              [this, attempt](const HttpResponse& response) { onLinkAnswer(response, attempt); });
}

void LoginChain::onLinkAnswer(const HttpResponse& response, const Attempt& attempt) {
    end(attempt);
    auto answer = response.ok() ? readLinkAnswer(response.body) : std::nullopt;
    // The present player is replaced only when the answer is readable and its error code is 0.
    // Otherwise the player stays as before, and linkRefused passes on a code other than 0.
    if (!answer) {
        log::warning("The account was not linked: {}", response.ok() ? "the answer names no player" : response.error);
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
    // The club is selected before the login is reported, so listeners to LOGIN_SUCCESS come after
    // the selection.
    _context.dispatchOnStage(ClubSelectEvent::SELECT_CLUB, {.id = _context.player.club});
    _context.dispatchOnStage(AccountEvents::LOGIN_SUCCESS);
    _context.hub.dispatch(AccountEvents::LOGIN_SUCCESS);
}

/// A nameless random field keeps caches on the way from answering.
std::string LoginChain::uncached(const std::string& address) const {
    // The address must already have a query, since the number is joined on with "&". A draw of
    // 0.25 appends "&250".
    return fmt::format("{}&{}", address, toInt(_context.platform.random.next() * 1000));
}

} // namespace brisvale
