#pragma once

#include "platform/device/BannerNetwork.h"
#include "standins/device/LayoutOverlay.h"

namespace brisvale::standins {

/// Stands in for the first advertising network. It is supported only when enabled, and then shows a banner and an
/// interstitial that are marked as placeholders.
class PlaceholderBannerNetwork final : public BannerNetwork {
public:
    PlaceholderBannerNetwork(Device& device, Display& display, bool enabled);
    ~PlaceholderBannerNetwork() override;

    bool supported() const override { return _enabled; }
    void init(const AdUnit& /*banner*/) override {}
    void showBanner(Banner banner) override;
    void setBannerVisible(bool visible) override;
    void loadInterstitial(const AdUnit& unit) override;
    bool interstitialReady() const override { return _interstitialReady; }
    void showInterstitial() override;

private:
    Display& _display;
    bool _enabled;
    bool _interstitialReady = false;
    NodePtr _banner;
    LayoutOverlay _interstitial;
};

} // namespace brisvale::standins
