#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace brisvale {

/// The SDK of the games service, which keeps a player's achievements under ids of its own. Nothing but `supported` may
/// be called on a device that does not support it.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual bool supported() const = 0;
    virtual void createClient(bool signInAutomatically) = 0;

    virtual bool signedIn() const = 0;
    virtual void signIn() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void showAchievements() = 0;

    Signal<> signInSucceeded;
    /// With the reason.
    Signal<const std::string&> signInFailed;
    Signal<> signedOut;
    /// These two with the achievement's id.
    Signal<const std::string&> achievementUnlocked;
    Signal<const std::string&> unlockFailed;
};

} // namespace brisvale
