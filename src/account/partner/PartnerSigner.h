#pragma once

#include "platform/net/HttpClient.h"

#include <cstdint>

namespace brisvale {

class Settings;

/// Who asks to be let in at the partner's account service.
struct PartnerCredentials {
    /// With `useFacebook`, the social user id.
    std::string login;
    std::string password;
    bool useFacebook = false;
};

/// Builds the two signed requests of a partner account check. Their addresses carry secrets and are never logged.
class PartnerSigner final {
public:
    /// Throws an `Error` that names a missing "partner" setting.
    explicit PartnerSigner(const Settings& settings);

    /// Asks for an access token.
    HttpRequest authRequest(std::int64_t epochMs) const;
    /// Asks for the verdict on the credentials.
    HttpRequest loginFeedRequest(const PartnerCredentials& credentials, const std::string& accessToken,
                                 std::int32_t salt) const;

private:
    std::string _server;
    std::string _partnerId;
    std::string _accountName;
    std::string _accountPassword;
    std::string _signingKey;
    std::string _passphraseSuffix;
    std::string _loginFeed;
};

} // namespace brisvale
