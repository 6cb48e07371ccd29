/*
 * Keeps one flag for a cached advert, whatever the location, and turns caching and closing into
 * notices.
 */
#include "standins/device/PlaceholderInterstitialNetwork.h"

namespace brisvale::standins {

void PlaceholderInterstitialNetwork::cacheInterstitial(std::string_view /*location*/) {
    _cached = _enabled;
    notice.emit(_cached ? Notice::InterstitialCached : Notice::InterstitialFailedToLoad);
}

void PlaceholderInterstitialNetwork::showInterstitial(std::string_view /*location*/) {
    // Spent by the showing: `hasInterstitial` stays false until an enabled network caches again.
    _cached = false;
    _interstitial.open("PlaceholderInterstitial", [this] {
        notice.emit(Notice::InterstitialClosed);
        notice.emit(Notice::InterstitialDismissed);
    });
}

} // namespace brisvale::standins
