#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisvale {

/// The nickname in the partner web site's login cookie, "userid=...&nickname=...&md5=...". None unless the digest is
/// that of the user id, the secret separator and the nickname, and none for an empty nickname.
std::optional<std::string> nicknameInCookie(std::string_view cookie, const std::string& separator);

} // namespace brisvale
