#pragma once

#include "platform/core/Settings.h"
#include "standins/device/LocalGamesService.h"
#include "standins/device/LoggedAnalytics.h"
#include "standins/device/PlaceholderBannerNetwork.h"
#include "standins/device/PlaceholderInterstitialNetwork.h"

namespace brisvale::standins {

/// The stand-ins for analytics, advertising and the games service, as the settings have them.
struct LocalDeviceSdks final {
    LocalDeviceSdks(Platform& platform, Display& display)
        : banners(platform.device, display, platform.settings.flag("ads.placeholders")),
          interstitials(platform.device, display, platform.settings.flag("ads.placeholders")),
          games(platform, display) {}

    LoggedAnalytics analytics;
    PlaceholderBannerNetwork banners;
    PlaceholderInterstitialNetwork interstitials;
    LocalGamesService games;
};

} // namespace brisvale::standins
