#include "standins/web/partner/PartnerService.h"

#include "platform/core/Clock.h"
#include "platform/core/Digests.h"
#include "platform/core/Settings.h"
#include "standins/web/http/XmlReply.h"
#include "standins/web/partner/PartnerAccounts.h"

#include <algorithm>
#include <array>

namespace brisvale::standins {
namespace {

constexpr std::size_t MOST_TOKENS = 256;
constexpr std::size_t TOKEN_BYTES = 16;
constexpr double TOKEN_LIFE_MS = 10 * 60 * 1000;

/// What a login feed's path says, with "NIL" read as empty.
struct Feed {
    std::string login;
    std::string passphrase;
    std::string facebookId;
    std::string mode;
    std::string salt;

    bool byFacebook() const { return mode == "1"; }
    std::string signedText() const {
        return fmt::format("login={};passphrase={};facebookid={};firstname=;lastname=;loginmode={};salt={}", login,
                           passphrase, facebookId, mode, salt);
    }
};

[[noreturn]] void refuseMalformed() {
    throw Refusal(Refusal::BAD_REQUEST, "the path is malformed");
}

/// The steps of a path that must have so many, without the ".xml" at its end.
std::vector<std::string> stepsOf(const Request& request, std::size_t count) {
    constexpr std::string_view ENDING = ".xml";
    request.requireMethod("POST");
    std::vector<std::string> steps = request.steps();
    if (steps.size() != count || !steps.back().ends_with(ENDING)) {
        refuseMalformed();
    }
    steps.back().resize(steps.back().size() - ENDING.size());
    return steps;
}

/// "FEED", the partner id and the feed number come before these, and each is followed by its value.
constexpr std::size_t FEED_PREFIX = 3;
constexpr std::array<std::string_view, 7> FEED_FIELDS{"Login",    "Passphrase", "FaceBookId", "Firstname",
                                                      "Lastname", "LoginMode",  "Salt"};

Feed feedIn(const std::vector<std::string>& steps) {
    std::array<std::string, FEED_FIELDS.size()> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (steps[FEED_PREFIX + 2 * i] != FEED_FIELDS[i]) {
            refuseMalformed();
        }
        values[i] = steps[FEED_PREFIX + 2 * i + 1];
    }
    const auto& [login, passphrase, facebookId, firstName, lastName, mode, salt] = values;
    if (firstName == "NIL" && lastName == "NIL") {
        if (mode == "0" && facebookId == "NIL") {
            return {login, passphrase, "", mode, salt};
        }
        if (mode == "1" && login == "NIL" && passphrase == "NIL") {
            return {"", "", facebookId, mode, salt};
        }
    }
    refuseMalformed();
}

bool isClientTime(std::string_view text) {
    const auto fits = [](char given, char form) { return form == '0' ? given >= '0' && given <= '9' : given == form; };
    return std::ranges::equal(text, std::string_view("00.00.0000 00:00:00"), fits);
}

} // namespace

PartnerService::PartnerService(PartnerAccounts& accounts, const Settings& settings, const Clock& clock)
    : _accounts(accounts),
      _clock(clock),
      _partnerId(settings.text("partner.id")),
      _accountName(settings.text("partner.accountName")),
      _accountPassword(settings.text("partner.accountPassword")),
      _signingKey(settings.text("partner.signingKey")),
      _loginFeed(settings.text("partner.loginFeed")) {}

Reply PartnerService::auth(const Request& request) {
    const std::vector<std::string> steps = stepsOf(request, 3);
    const std::string clientTime = request.header("clienttime");
    if (!isClientTime(clientTime)) {
        throw Refusal(Refusal::BAD_REQUEST, "clienttime must read as DD.MM.YYYY hh:mm:ss");
    }
    if (steps[1] != _partnerId ||
        !sameSecret(steps[2], sign(_partnerId + _accountName + _accountPassword + clientTime))) {
        throw Refusal(Refusal::FORBIDDEN, "the partner id or the signature is wrong");
    }
    const XmlReply reply("auth");
    addElement(reply.root(), "accessToken", issueToken());
    return reply.finish();
}

Reply PartnerService::loginFeed(const Request& request) {
    const std::vector<std::string> steps = stepsOf(request, FEED_PREFIX + 2 * FEED_FIELDS.size());
    const Feed feed = feedIn(steps);
    if (steps[1] != _partnerId || steps[2] != _loginFeed ||
        !spendToken(feed.signedText(), request.header("querytoken"))) {
        throw Refusal(Refusal::FORBIDDEN, "the partner id, the feed number or the querytoken is wrong");
    }
    const auto nickname = feed.byFacebook() ? _accounts.nicknameByFacebookId(feed.facebookId)
                                            : _accounts.nicknameByPassphrase(feed.login, feed.passphrase);
    const XmlReply reply("login");
    addElement(reply.root(), "status", nickname ? 0 : 1);
    addElement(reply.root(), "message", nickname ? "Ok" : "No such account");
    addElement(reply.root(), "nickname", nickname.value_or(""));
    return reply.finish();
}

std::string PartnerService::sign(const std::string& text) const {
    return hmacHex(Digest::Sha1, _signingKey, text);
}

std::string PartnerService::issueToken() {
    const std::scoped_lock lock(_mutex);
    if (_tokens.size() == MOST_TOKENS) {
        _tokens.pop_front();
    }
    _tokens.push_back({toHex(secureRandomBytes(TOKEN_BYTES)), _clock.now()});
    return _tokens.back().text;
}

/// A feed request does not say which token signed it, so each one that is still out is tried.
bool PartnerService::spendToken(const std::string& signedText, const std::string& queryToken) {
    const std::scoped_lock lock(_mutex);
    const double now = _clock.now();
    const auto signs = [&](const Token& token) {
        return now - token.issuedAt <= TOKEN_LIFE_MS &&
               sameSecret(queryToken, sign(token.text + _loginFeed + signedText));
    };
    return std::erase_if(_tokens, signs) > 0;
}

} // namespace brisvale::standins
