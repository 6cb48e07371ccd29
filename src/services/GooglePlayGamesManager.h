#pragma once

#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "services/ISocialGaming.h"

namespace brisvale {

class GamesService;

/// Speaks to the games service: unlocks an achievement once it has reached its goal, and signs the player in when the
/// list is asked for. On a device without the service it does nothing.
class GooglePlayGamesManager final : public ISocialGaming, public Current<GooglePlayGamesManager> {
public:
    GooglePlayGamesManager(Platform& platform, GamesService& service);

    void init();

    void reportAchievement(const Achievement& achievement) override;
    void showAchievements() override;
    void login() override;
    bool isLoggedIn() const override;

    /// The moment to report what was achieved while nobody was signed in.
    Signal<> signedIn;

private:
    void onSignedIn();

    Platform& _platform;
    GamesService& _service;
    bool _hasClient = false;
    /// The list is to be shown after the next sign-in that succeeds.
    bool _cachedShow = false;
    Handles _notices;
};

} // namespace brisvale
