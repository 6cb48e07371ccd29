#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace brisvale {

/// The SDK of the first advertising network, which has banners and interstitials. Nothing but `supported` may be called
/// on a device that does not support it.
class BannerNetwork {
public:
    /// One place for adverts, as the network knows it on each kind of device.
    struct AdUnit {
        std::string android;
        std::string ios;
    };

    enum class Banner { SmartBottomCenter, StandardBottomLeft };
    enum class Notice { Received, FailedToReceive, ScreenPresented, ScreenDismissed, LeavingApplication };

    virtual ~BannerNetwork() = default;

    virtual bool supported() const = 0;
    virtual void init(const AdUnit& banner) = 0;

    virtual void showBanner(Banner banner) = 0;
    virtual void setBannerVisible(bool visible) = 0;

    /// Prepares an interstitial without showing it.
    virtual void loadInterstitial(const AdUnit& unit) = 0;
    virtual bool interstitialReady() const = 0;
    /// May throw an `Error`.
    virtual void showInterstitial() = 0;

    Signal<Notice> notice;
};

} // namespace brisvale
