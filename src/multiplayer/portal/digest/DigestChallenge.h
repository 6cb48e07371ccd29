#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisvale::multiplayer {

/// What a server asks for with status 401, as far as Digest access authentication with MD5 (RFC 2617) uses it.
struct DigestChallenge {
    std::string realm;
    std::string nonce;
    /// The qualities of protection on offer.
    std::optional<std::string> qop;
    std::optional<std::string> opaque;

    /// Reads the value of a WWW-Authenticate header. None for another scheme, without a realm or a nonce, and when a
    /// parameter that would be sent back holds a control character: no result can break a header's line.
    static std::optional<DigestChallenge> parse(std::string_view header);
};

} // namespace brisvale::multiplayer
