/*
 * Guards the analytics service with the player's stored choice and two flags. startSession does
 * nothing until init has been called once, and endSession acts only on a running session, so both
 * may be called repeatedly.
 */
#include "services/TrackingManager.h"

#include "platform/core/Settings.h"
#include "platform/device/Analytics.h"
#include "platform/storage/Storage.h"

namespace brisvale {
namespace {

constexpr std::string_view STORE = "zb_bv_tracking";
constexpr std::string_view KEY = "tracking";

} // namespace

TrackingManager::TrackingManager(Platform& platform, Analytics& analytics, std::string appVersion)
    : _platform(platform),
      _analytics(analytics),
      _appVersion(std::move(appVersion)),
      _id(platform.settings.text("analytics.apiKey")) {}

void TrackingManager::init() {
    _initialized = true;
    startSession();
}

void TrackingManager::startSession() {
    // The choice is asked for last, because the question itself may write to the store.
    if (_sessionRunning || !_initialized || !trackingEnabled()) {
        return;
    }
    _analytics.setApiKey(_id);
    _analytics.startSession();
    _analytics.setAppVersion(_appVersion);
    _sessionRunning = true;
}

// The choice is not checked here, so a session that began before the player opted out is still
// ended.
void TrackingManager::endSession() {
    if (std::exchange(_sessionRunning, false)) {
        _analytics.stopSession();
    }
}

// As long as no choice is stored, the first question saves true, and tracking is on by default.
bool TrackingManager::trackingEnabled() {
    const Store& store = _platform.storage.store(STORE);
    if (store.get(KEY).isNull()) {
        setTrackingEnabled(true);
    }
    return store.get(KEY).asBool();
}

void TrackingManager::setTrackingEnabled(bool enabled) {
    _platform.storage.store(STORE).save(KEY, enabled);
}

// Only the choice counts here; an event is passed on even when no session is running.
void TrackingManager::track(const std::string& event) {
    if (trackingEnabled()) {
        _analytics.logEvent(event);
    }
}

void TrackingManager::gameClosed() {
    // Logged first, while the session it belongs to is still open.
    track("gameClosed");
    endSession();
}

void TrackingManager::trackIVW(int /*code*/, std::string_view /*page*/, std::string_view /*extra*/) {
    trackingEnabled();
}

} // namespace brisvale
