#pragma once

namespace brisvale {

struct Achievement;

/// Where achievements are reported and shown.
class ISocialGaming {
public:
    virtual ~ISocialGaming() = default;

    virtual void reportAchievement(const Achievement& achievement) = 0;
    virtual void showAchievements() = 0;
    virtual void login() = 0;
    virtual bool isLoggedIn() const = 0;
};

} // namespace brisvale
