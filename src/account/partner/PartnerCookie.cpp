#include "account/partner/PartnerCookie.h"

#include "platform/core/Digests.h"
#include "platform/core/Strings.h"

#include <map>

namespace brisvale {

std::optional<std::string> nicknameInCookie(std::string_view cookie, const std::string& separator) {
    std::map<std::string, std::string> fields;
    for (const std::string& field : split(cookie, "&")) {
        if (const std::vector<std::string> pieces = split(field, "="); pieces.size() > 1) {
            fields[pieces[0]] = pieces[1];
        }
    }
    // A signed cookie without a nickname names nobody, whom a login would keep in the cached login.
    if (fields["nickname"].empty() ||
        digestHex(Digest::Md5, fields["userid"] + separator + fields["nickname"]) != fields["md5"]) {
        return std::nullopt;
    }
    return fields["nickname"];
}

} // namespace brisvale
