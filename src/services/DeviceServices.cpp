/*
 * Builds the services from the SDKs and ties a sign-in to the achievements.
 */
#include "services/DeviceServices.h"

namespace brisvale {

// Members are built in the header's order: achievements refers to games, and the sign-in handle,
// declared last, goes before both.
DeviceServices::DeviceServices(Platform& platform, SoundManager& sound, Stage& scene, const DeviceSdks& sdks,
                               const std::string& appVersion)
    : tracking(platform, sdks.analytics, appVersion),
      advertising(platform, sound, scene, sdks.banners, sdks.interstitials),
      rater(platform, appVersion),
      games(platform, sdks.games),
      achievements(platform, games),
      _catchUpOnSignIn(games.signedIn.connect([this] { achievements.reportAll(); })) {}

} // namespace brisvale
