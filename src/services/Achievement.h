#pragma once

#include <algorithm>
#include <string>

namespace brisvale {

/// One achievement, and how far the player has come with it.
struct Achievement {
    std::string id;
    /// Its ids at the games services.
    std::string androidId;
    std::string iosId;
    double goal = 1;
    double currentProgress = 0;

    double percent() const { return std::min(currentProgress / goal * 100, 100.0); }
};

} // namespace brisvale
