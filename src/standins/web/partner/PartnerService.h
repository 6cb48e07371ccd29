#pragma once

#include "standins/web/http/Reply.h"
#include "standins/web/http/Request.h"

#include <deque>
#include <mutex>

namespace brisvale {
class Clock;
class Settings;
} // namespace brisvale

namespace brisvale::standins {

class PartnerAccounts;

/// The stand-in for the partner's account service. A signed auth request earns an access token, and that signs one
/// login feed request, which names the account that a passphrase or a social id opens. It shares the "partner"
/// settings with the game, and no code. Safe to call from any thread.
class PartnerService final {
public:
    PartnerService(PartnerAccounts& accounts, const Settings& settings, const Clock& clock);

    /// For "/AUTH/..." and "/FEED/...". A malformed request or a wrong signature throws a `Refusal`; wrong credentials
    /// get an answer with a status other than 0.
    Reply auth(const Request& request);
    Reply loginFeed(const Request& request);

private:
    struct Token {
        std::string text;
        double issuedAt = 0;
    };

    std::string sign(const std::string& text) const;
    std::string issueToken();
    bool spendToken(const std::string& signedText, const std::string& queryToken);

    PartnerAccounts& _accounts;
    const Clock& _clock;
    std::string _partnerId;
    std::string _accountName;
    std::string _accountPassword;
    std::string _signingKey;
    std::string _loginFeed;
    std::mutex _mutex;
    /// Oldest first.
    std::deque<Token> _tokens;
};

} // namespace brisvale::standins
