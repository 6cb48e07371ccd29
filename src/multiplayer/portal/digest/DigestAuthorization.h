#pragma once

#include "multiplayer/portal/digest/DigestChallenge.h"

namespace brisvale::multiplayer {

/// The account with which a challenge is answered.
struct DigestCredentials {
    std::string userName;
    std::string password;
};

/// A request as it is sent, first bare and then with its authorization.
struct DigestRequest {
    std::string url;
    std::string method = "GET";
    std::string contentType = "application/x-www-form-urlencoded";
    std::string body;
};

/// The value of the Authorization header that answers a challenge, whose nonce it uses for the first time.
std::string digestAuthorization(const DigestChallenge& challenge, const DigestCredentials& credentials,
                                const DigestRequest& request, std::string_view clientNonce);

} // namespace brisvale::multiplayer
