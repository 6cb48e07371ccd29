/*
 * Shows banners and interstitials from two networks and brings the game back when an advert goes.
 * Each network has its own init, which connects its notices and asks for a first interstitial, so
 * that one can be ready before it is wanted. showInterstitial picks a network, mutes the sound and
 * keeps the caller's function; the dismissal notice of either network unmutes, runs that function
 * and has the next advert loaded.
 */
#include "services/AdvertisementManager.h"

#include "kit/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/display/Stage.h"

namespace brisvale {
namespace {

BannerNetwork::AdUnit adUnit(const Settings& settings, const std::string& name) {
    return {settings.text("ads." + name + ".android"), settings.text("ads." + name + ".ios")};
}

} // namespace

AdvertisementManager::AdvertisementManager(Platform& platform, SoundManager& sound, Stage& scene, BannerNetwork& first,
                                           InterstitialNetwork& second)
    : _platform(platform), _sound(sound), _scene(scene), _first(first), _second(second) {}

// _firstReady stays false on a device without the network, and the banner methods and the choice
// of an interstitial check it before they use the network. Each call connects one more listener,
// so one call is enough.
void AdvertisementManager::initAdMob() {
    if (!_first.supported()) {
        log::info("advertising: the banner network is not supported on this device");
        return;
    }
    _first.init(adUnit(_platform.settings, "banner"));
    _firstReady = true;
    _notices += _first.notice.connect([this](BannerNetwork::Notice notice) { onNotice(notice); });
    requestInterstitial();
}

void AdvertisementManager::initChartBoost() {
    _notices += _second.notice.connect([this](InterstitialNetwork::Notice notice) { onNotice(notice); });
    _second.setRequestInterstitialsInFirstSession(true);
    _second.start(_platform.settings.text("ads.appId"), _platform.settings.text("ads.appSignature"));
    _second.cacheInterstitial(CB_LOCATION_STATIC);
}

// Sound and callback are touched only after a network has taken the request. When neither has an
// advert, or showing one throws, the game goes on with its sound as it was, and `dismissed` is not
// kept. A new callback replaces one that is still waiting.
Handle AdvertisementManager::showInterstitial(std::function<void()> dismissed) {
    try {
        if (!showEitherInterstitial()) {
            return {};
        }
    } catch (const Error& error) {
        log::warning("advertising: the interstitial cannot be shown: {}", error.what());
        return {};
    }
    _sound.setMute(true);
    _callback = std::make_unique<Signal<>>();
    return _callback->connect(std::move(dismissed));
}

bool AdvertisementManager::showEitherInterstitial() {
    constexpr std::string_view LOCATION = InterstitialNetwork::DEFAULT_LOCATION;
    if (_second.hasInterstitial(LOCATION) && _platform.random.next() <= CHARTBOOST_CHANCE) {
        _second.showInterstitial(LOCATION);
        return true;
    }
    if (_firstReady && _first.interstitialReady()) {
        _first.showInterstitial();
        return true;
    }
    return false;
}

void AdvertisementManager::showSmartBanner() {
    if (!_firstReady) {
        return;
    }
    // The banner is created once. Later calls only make it visible again after destroyAd has
    // hidden it.
    if (std::exchange(_bannerAlreadyLoaded, true)) {
        _first.setBannerVisible(true);
    } else {
        _first.showBanner(BannerNetwork::Banner::SmartBottomCenter);
    }
}

void AdvertisementManager::destroyAd() {
    if (_firstReady) {
        _first.setBannerVisible(false);
    }
}

void AdvertisementManager::showAdBottomLeft() {
    if (_firstReady) {
        _first.showBanner(BannerNetwork::Banner::StandardBottomLeft);
    }
}

void AdvertisementManager::onRewardedVideoDismissed() {
    _scene.start();
    _sound.setMute(false);
    _second.cacheRewardedVideo(CB_LOCATION_REWARD);
}

void AdvertisementManager::onNotice(BannerNetwork::Notice notice) {
    log::debug("advertising: notice {} of the banner network", static_cast<int>(notice));
    if (notice == BannerNetwork::Notice::ScreenDismissed) {
        // The sound is back before the callback runs, and the next advert is requested last.
        _sound.setMute(false);
        runCallback();
        requestInterstitial();
    }
}

void AdvertisementManager::onNotice(InterstitialNetwork::Notice notice) {
    log::debug("advertising: notice {} of the interstitial network", static_cast<int>(notice));
    if (notice == InterstitialNetwork::Notice::WillDisplayVideo) {
        _sound.setMute(true);
    } else if (notice == InterstitialNetwork::Notice::InterstitialDismissed) {
        _second.cacheInterstitial(CB_LOCATION_STATIC);
        _sound.setMute(false);
        // The advert may have sent the application to the background.
        _scene.start();
        runCallback();
    }
}

void AdvertisementManager::requestInterstitial() {
    _first.loadInterstitial(adUnit(_platform.settings, "interstitial"));
}

void AdvertisementManager::runCallback() {
    // Moving the callback out empties the member before the listener runs. The listener may
    // therefore call showInterstitial again without destroying the signal that is calling it, and
    // a second dismissal notice finds nothing to run.
    if (const auto callback = std::move(_callback)) {
        callback->emit();
    }
}

} // namespace brisvale
