/*
 * Builds the token request and the login feed request, each signed with HMAC-SHA1 under the same
 * key. The token from the first answer goes into the signature of the second request, so they can
 * only be made in that order. The feed's fields are written twice in one loop, encoded into the
 * path and raw into the signed text, which keeps both in step.
 */
#include "account/partner/PartnerSigner.h"

#include "platform/core/Digests.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/net/Url.h"

#include <fmt/chrono.h>

#include <array>

namespace brisvale {
namespace {

/// One value of the login feed. One that is absent is "NIL" in the path and empty in the signed text.
struct FeedField {
    std::string_view name;
    std::optional<std::string> value;
};

// The value ".." becomes "%2E%2E", while "a.b" takes the ordinary encoding.
std::string pathSegment(const std::string& value) {
    // Left as they are, these two would be steps through the path instead of parts of it.
    return value == "." || value == ".." ? replaceAll(value, ".", "%2E") : urlEncode(value);
}

} // namespace

PartnerSigner::PartnerSigner(const Settings& settings)
    : _server(settings.text("partner.server")),
      _partnerId(settings.text("partner.id")),
      _accountName(settings.text("partner.accountName")),
      _accountPassword(settings.text("partner.accountPassword")),
      _signingKey(settings.text("partner.signingKey")),
      _passphraseSuffix(settings.text("partner.passphraseSuffix")),
      _loginFeed(settings.text("partner.loginFeed")) {}

HttpRequest PartnerSigner::authRequest(std::int64_t epochMs) const {
    // The time is UTC in whole seconds: 86,400,999 ms gives "02.01.1970 00:00:00". The same string
    // is signed and sent as a header, so the two cannot differ.
    const std::string clientTime = fmt::format("{:%d.%m.%Y %H:%M:%S}", fmt::gmtime(std::time_t{epochMs / 1000}));
    const std::string signature =
        hmacHex(Digest::Sha1, _signingKey, _partnerId + _accountName + _accountPassword + clientTime);
    return {.url = fmt::format("{}/AUTH/{}/{}.xml", _server, _partnerId, signature),
            .method = "POST",
            .headers = {{"clienttime", clientTime}}};
}

HttpRequest PartnerSigner::loginFeedRequest(const PartnerCredentials& credentials, const std::string& accessToken,
                                            std::int32_t salt) const {
    // The names bind by position. Reordering the members of PartnerCredentials would swap login
    // and password here without a compile error, as both are strings.
    const auto& [login, password, useFacebook] = credentials;
    const auto onlyIf = [](bool given, const std::string& value) {
        return given ? std::optional(value) : std::nullopt;
    };
    // The order of this array is the order in both the path and the signature, so moving an entry
    // changes the signed text.
    const std::array<FeedField, 7> fields{{
        {"Login", onlyIf(!useFacebook, login)},
        {"Passphrase", onlyIf(!useFacebook, digestHex(Digest::Md5, login + "-" + password + _passphraseSuffix))},
        {"FaceBookId", onlyIf(useFacebook, login)},
        {"Firstname", std::nullopt},
        {"Lastname", std::nullopt},
        {"LoginMode", useFacebook ? "1" : "0"},
        {"Salt", std::to_string(salt)},
    }};

    std::string path;
    std::vector<std::string> signedFields;
    for (const auto& [name, value] : fields) {
        path += fmt::format("/{}/{}", name, pathSegment(value.value_or("NIL")));
        // For the absent first name the path gets "/Firstname/NIL" and the signed text
        // "firstname=". Names are in lower case only in the signed text.
        signedFields.push_back(toLower(name) + "=" + value.value_or(""));
    }
    const std::string queryToken =
        hmacHex(Digest::Sha1, _signingKey, accessToken + _loginFeed + join(signedFields, ";"));
    return {.url = fmt::format("{}/FEED/{}/{}{}.xml", _server, _partnerId, _loginFeed, path),
            .method = "POST",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"querytoken", queryToken}}};
}

} // namespace brisvale
