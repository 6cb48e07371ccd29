/*
 * Counts launches and important events in stores of their own, and sends the player to the store's
 * review page. init compares the running version with the one that triggerRating recorded and
 * decides from that whether the counters start again.
 */
#include "services/ApplicationRaterManager.h"

#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/storage/Storage.h"

namespace brisvale {
namespace {

constexpr std::string_view PLAY_STORE_BASE_URI = "market://details?id=";
constexpr std::string_view PLAY_REVIEW = "&reviewId=0";

constexpr std::string_view RATING_STORE = "zb_bv_rating";
constexpr std::string_view LAUNCHES_STORE = "zb_bv_launches";
constexpr std::string_view EVENTS_STORE = "zb_bv_events";

} // namespace

ApplicationRaterManager::ApplicationRaterManager(Platform& platform, std::string appVersion)
    : _platform(platform),
      _appVersion(std::move(appVersion)),
      _reviewUrl(
          fmt::format("{}{}{}", PLAY_STORE_BASE_URI, urlEncode(platform.settings.text("store.appId")), PLAY_REVIEW)) {}

// Until a rating has been recorded, the counters simply run on. If the recorded version differs
// from the running one, both are cleared before this launch is counted, so launches() then gives
// 1.
void ApplicationRaterManager::init() {
    const Store& rating = _platform.storage.store(RATING_STORE);
    if (!rating.empty() && rating.get("ratingVersion").asText() != _appVersion) {
        setEvents(0);
        setLaunches(0);
    }
    setLaunches(wrappingAdd(launches(), 1));
}

int ApplicationRaterManager::launches() const {
    return _platform.storage.store(LAUNCHES_STORE).get("launches").asInt();
}

void ApplicationRaterManager::setLaunches(int count) {
    _platform.storage.store(LAUNCHES_STORE).save("launches", count);
}

int ApplicationRaterManager::events() const {
    return _platform.storage.store(EVENTS_STORE).get("events").asInt();
}

void ApplicationRaterManager::setEvents(int count) {
    _platform.storage.store(EVENTS_STORE).save("events", count);
}

// A plain + on the largest int would be undefined behaviour, hence wrappingAdd, here and for the
// launches.
void ApplicationRaterManager::triggerImportantEvent() {
    setEvents(wrappingAdd(events(), 1));
}

// No answer comes back from the review page, so the version counts as rated once the page has been
// requested, whether or not the player writes a review.
void ApplicationRaterManager::triggerRating() {
    const Value reward = Value::Record{{"ratedVersion", _appVersion}};
    _platform.storage.setEncryptedItem("zb_bv_ratingReward", reward.serialize());
    _platform.device.openUrl(_reviewUrl);
    _platform.storage.store(RATING_STORE).save("ratingVersion", _appVersion);
}

} // namespace brisvale
