#pragma once

#include <string>

namespace brisvale {

/// Who logs in.
struct Identity {
    static constexpr const char* DEVICE = "device";
    static constexpr const char* FACEBOOK = "fb";
    static constexpr const char* PARTNER = "quorvik";

    std::string socialId;
    /// One of the three above, or whatever the ranking service has reported.
    std::string origin;
    std::string name;
};

} // namespace brisvale
