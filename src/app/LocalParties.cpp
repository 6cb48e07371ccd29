#include "app/LocalParties.h"

#include "platform/storage/Storage.h"

namespace brisvale {
namespace {

// Called inside the initializer of `web`, so that a URL from the command line is in the settings
// before the services receive them. An empty one leaves the settings as they are.
Settings& withRankingUrl(Settings& settings, const std::string& url) {
    if (!url.empty()) {
        settings.set("ranking.url", url);
    }
    return settings;
}

} // namespace

LocalParties::LocalParties(Platform& platform, Display& display, Settings& settings, const Clock& clock,
                           const GameOptions& options)
    // The data home that the storage has made ready.
    : web(withRankingUrl(settings, options.rankingUrl), clock, platform.storage.home()),
      device(platform, display),
      social(platform, display),
      push(platform.scheduler),
      webViews(platform, display) {}

OutsideParties LocalParties::parties() {
    return {{device.analytics, device.banners, device.interstitials, device.games}, social, push, webViews};
}

} // namespace brisvale
