#include "multiplayer/portal/digest/DigestAuthorization.h"

#include "platform/core/Digests.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisvale::multiplayer {
namespace {

constexpr std::string_view NONCE_COUNT = "00000001";

template <typename... Parts>
std::string md5Of(const Parts&... parts) {
    return digestHex(Digest::Md5, join({std::string(parts)...}, ":"));
}

std::optional<std::string> chooseQuality(const std::optional<std::string>& offered) {
    return offered == "auth,auth-int" || offered == "auth-int,auth" ? "auth-int" : offered;
}

/// The portals name their realm after their host, which leaves the path and query. Any other realm, one that only
/// begins the host among them, leaves the whole address, which the standard allows as well.
std::string digestUri(const std::string& url, const std::string& realm) {
    const std::string origin = "http://" + realm;
    if (!url.starts_with(origin)) {
        return url;
    }
    std::string_view rest = std::string_view(url).substr(origin.size());
    if (rest.starts_with(':')) {
        // The port is no part of the path.
        rest.remove_prefix(std::min(rest.find_first_of("/?#"), rest.size()));
    } else if (!rest.empty() && rest.find_first_of("/?#") != 0) {
        return url;
    }
    return rest.starts_with('/') ? std::string(rest) : "/" + std::string(rest);
}

/// For our own values. Those of the challenge go back exactly as they came.
std::string escaped(std::string_view text) {
    return replaceAll(replaceAll(text, "\\", "\\\\"), "\"", "\\\"");
}

} // namespace

std::string digestAuthorization(const DigestChallenge& challenge, const DigestCredentials& credentials,
                                const DigestRequest& request, std::string_view clientNonce) {
    const std::optional<std::string> quality = chooseQuality(challenge.qop);
    const std::string uri = digestUri(request.url, challenge.realm);
    const std::string ha1 = md5Of(credentials.userName, challenge.realm, credentials.password);
    const std::string ha2 =
        quality == "auth-int" ? md5Of(request.method, uri, md5Of(request.body)) : md5Of(request.method, uri);
    const std::string response = quality == "auth" || quality == "auth-int"
                                     ? md5Of(ha1, challenge.nonce, NONCE_COUNT, clientNonce, *quality, ha2)
                                     : md5Of(ha1, challenge.nonce, ha2);

    std::string header = fmt::format(R"(Digest username="{}", realm="{}", nonce="{}", uri="{}")",
                                     escaped(credentials.userName), challenge.realm, challenge.nonce, escaped(uri));
    if (quality) {
        header += fmt::format(R"(, qop={}, nc={}, cnonce="{}")", *quality, NONCE_COUNT, clientNonce);
    }
    header += fmt::format(R"(, response="{}")", response);
    if (challenge.opaque) {
        header += fmt::format(R"(, opaque="{}")", *challenge.opaque);
    }
    return header;
}

} // namespace brisvale::multiplayer
