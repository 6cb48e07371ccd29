#pragma once

#include <string>

namespace brisvale {

/// Offered by a connector that can also post to its network.
class ISocialFeatures {
public:
    virtual ~ISocialFeatures() = default;

    virtual void postToWall(const std::string& message, const std::string& title, const std::string& picture) = 0;
};

} // namespace brisvale
