#pragma once

#include "platform/Platform.h"

#include <string>
#include <string_view>

namespace brisvale {

class Analytics;

/// Binds the game to the analytics service: a session while the application is in the foreground, and named events,
/// both unless the player has opted out.
class TrackingManager final : public Current<TrackingManager> {
public:
    TrackingManager(Platform& platform, Analytics& analytics, std::string appVersion);

    /// Called by each screen host as it arrives. No session starts before the first.
    void init();
    void startSession();
    void endSession();

    /// A change neither starts nor ends a session.
    bool trackingEnabled();
    void setTrackingEnabled(bool enabled);

    void track(const std::string& event);
    void gameLaunched() { track("gameLaunched"); }
    void gameClosed();
    void connectionLost() { track("connectionLost"); }
    void facebookLogin() { track("facebookLogin"); }
    void quickstart() { track("Btn_Quickstart"); }
    void howto() { track("Btn_Howto"); }
    void moreGames() { track("Btn_MoreGames"); }
    void characterScreen() { track("Btn_CharacterScreen"); }

    /// The screens' hook for page impressions. This edition counts none.
    void trackIVW(int code, std::string_view page, std::string_view extra = {});

private:
    Platform& _platform;
    Analytics& _analytics;
    std::string _appVersion;
    std::string _id;
    bool _initialized = false;
    bool _sessionRunning = false;
};

} // namespace brisvale
