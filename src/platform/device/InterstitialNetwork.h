#pragma once

#include "platform/core/Signal.h"

#include <string>
#include <string_view>

namespace brisvale {

/// The SDK of the second advertising network, which has full-screen adverts only and keeps them by location.
class InterstitialNetwork {
public:
    static constexpr std::string_view DEFAULT_LOCATION = "Default";

    enum class Notice {
        InterstitialCached,
        InterstitialFailedToLoad,
        InterstitialClosed,
        InterstitialDismissed,
        WillDisplayVideo,
        RewardedVideoCached,
        RewardedVideoFailedToLoad
    };

    virtual ~InterstitialNetwork() = default;

    virtual void setRequestInterstitialsInFirstSession(bool request) = 0;
    virtual void start(const std::string& appId, const std::string& appSignature) = 0;

    virtual void cacheInterstitial(std::string_view location) = 0;
    virtual void cacheRewardedVideo(std::string_view location) = 0;
    virtual bool hasInterstitial(std::string_view location) const = 0;
    /// May throw an `Error`.
    virtual void showInterstitial(std::string_view location) = 0;

    Signal<Notice> notice;
};

} // namespace brisvale
