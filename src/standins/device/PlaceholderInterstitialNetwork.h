#pragma once

#include "platform/device/InterstitialNetwork.h"
#include "standins/device/LayoutOverlay.h"

namespace brisvale::standins {

/// Stands in for the second advertising network. Unless enabled it never has an advert; enabled, it keeps one
/// placeholder for all locations.
class PlaceholderInterstitialNetwork final : public InterstitialNetwork {
public:
    PlaceholderInterstitialNetwork(Device& device, Display& display, bool enabled)
        : _enabled(enabled), _interstitial(device, display) {}

    void setRequestInterstitialsInFirstSession(bool /*request*/) override {}
    void start(const std::string& /*appId*/, const std::string& /*appSignature*/) override {}
    void cacheInterstitial(std::string_view location) override;
    void cacheRewardedVideo(std::string_view /*location*/) override { notice.emit(Notice::RewardedVideoFailedToLoad); }
    bool hasInterstitial(std::string_view /*location*/) const override { return _cached; }
    void showInterstitial(std::string_view location) override;

private:
    bool _enabled;
    bool _cached = false;
    LayoutOverlay _interstitial;
};

} // namespace brisvale::standins
