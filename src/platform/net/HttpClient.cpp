/*
 * Finds a header by comparing lower-cased names in the order received; where a name repeats, the
 * later values are reachable only through `headers`.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Strings.h"

namespace brisvale {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (toLower(key) == toLower(name)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace brisvale
