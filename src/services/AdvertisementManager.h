#pragma once

#include "platform/Platform.h"
#include "platform/device/BannerNetwork.h"
#include "platform/device/InterstitialNetwork.h"

namespace brisvale {

class SoundManager;
class Stage;

/// The game's advertising on two networks: a banner under the menus, and an interstitial from either, with the sound
/// muted while it covers the game. Where the first network is not supported, all that would use it does nothing.
class AdvertisementManager final : public Current<AdvertisementManager> {
public:
    static constexpr std::string_view CB_LOCATION_STATIC = "StaticInterstitial";
    static constexpr std::string_view CB_LOCATION_REWARD = "RewardedVideo";
    static constexpr std::string_view CB_LOCATION_VIDEO = "VideoInterstitial";
    /// How often the second network gets its turn when it has an advert.
    static constexpr double CHARTBOOST_CHANCE = 0.5;

    AdvertisementManager(Platform& platform, SoundManager& sound, Stage& scene, BannerNetwork& first,
                         InterstitialNetwork& second);

    void initAdMob();
    void initChartBoost();

    /// The handle is active exactly when an advert is shown; `dismissed` is then called once, when it goes.
    Handle showInterstitial(std::function<void()> dismissed);

    void showSmartBanner();
    /// Only hides the banner.
    void destroyAd();
    void showAdBottomLeft();

    /// What the end of a rewarded video calls for. This edition shows none.
    void onRewardedVideoDismissed();

private:
    bool showEitherInterstitial();
    void onNotice(BannerNetwork::Notice notice);
    void onNotice(InterstitialNetwork::Notice notice);
    void requestInterstitial();
    void runCallback();

    Platform& _platform;
    SoundManager& _sound;
    Stage& _scene;
    BannerNetwork& _first;
    InterstitialNetwork& _second;
    bool _firstReady = false;
    bool _bannerAlreadyLoaded = false;
    /// Its one listener waits for the interstitial on show.
    std::unique_ptr<Signal<>> _callback;
    Handles _notices;
};

} // namespace brisvale
