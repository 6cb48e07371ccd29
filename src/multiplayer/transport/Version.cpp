/*
 * Walks both versions from the left and lets the first part that differs decide.
 */
#include "multiplayer/transport/Version.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace brisvale::multiplayer {

bool meetsVersion(std::string_view host, std::string_view required) {
    const std::vector<std::string> hostParts = split(host, ".");
    const std::vector<std::string> requiredParts = split(required, ".");
    for (std::size_t i = 0; i < hostParts.size(); ++i) {
        const double have = toNumber(hostParts[i]);
        // A required version that has run out counts as 0: "1.2.1" against "1.2" is settled by 1
        // against 0.
        const double need = i < requiredParts.size() ? toInt(requiredParts[i]) : 0;
        // NaN is unequal even to itself, so it fails here as a fraction does.
        if (have != std::trunc(have)) {
            return false;
        }
        if (have != need) {
            return have > need;
        }
    }
    return true;
}

} // namespace brisvale::multiplayer
