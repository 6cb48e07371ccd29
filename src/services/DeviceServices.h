#pragma once

#include "services/AchievementManager.h"
#include "services/AdvertisementManager.h"
#include "services/ApplicationRaterManager.h"
#include "services/DataManager.h"
#include "services/GooglePlayGamesManager.h"
#include "services/TrackingManager.h"

namespace brisvale {

/// The outside parties' SDKs that the services speak to.
struct DeviceSdks {
    Analytics& analytics;
    BannerNetwork& banners;
    InterstitialNetwork& interstitials;
    GamesService& games;
};

/// This folder's services, for an application or a test to own. The owner calls their `init`s.
class DeviceServices final {
public:
    DeviceServices(Platform& platform, SoundManager& sound, Stage& scene, const DeviceSdks& sdks,
                   const std::string& appVersion);

    DataManager data;
    TrackingManager tracking;
    AdvertisementManager advertising;
    ApplicationRaterManager rater;
    GooglePlayGamesManager games;
    AchievementManager achievements;

private:
    Handle _catchUpOnSignIn;
};

} // namespace brisvale
