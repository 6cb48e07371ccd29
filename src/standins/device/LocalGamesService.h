#pragma once

#include "platform/Platform.h"
#include "platform/device/GamesService.h"
#include "standins/device/LayoutOverlay.h"

namespace brisvale::standins {

/// Stands in for the games service: the player is signed in from the start, unlocks are kept in a local store, and the
/// list is a layout with a cup or a lock for each achievement that the settings give an id.
class LocalGamesService final : public GamesService {
public:
    LocalGamesService(Platform& platform, Display& display) : _platform(platform), _list(platform.device, display) {}

    bool supported() const override { return true; }
    void createClient(bool /*signInAutomatically*/) override { signIn(); }
    bool signedIn() const override { return _signedIn; }
    void signIn() override;
    void unlockAchievement(const std::string& id) override;
    void showAchievements() override;

    bool unlocked(const std::string& id) const;

private:
    void markUnlocked();

    Platform& _platform;
    LayoutOverlay _list;
    bool _signedIn = false;
    Handle _signInNotice;
};

} // namespace brisvale::standins
