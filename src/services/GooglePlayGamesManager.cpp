/*
 * Passes achievements on to the games service and follows its sign-in through signals. Nothing is
 * sent until init has found the service supported and created a client. A request for the list
 * while signed out is remembered, starts a sign-in and is met in onSignedIn, which then tells the
 * listeners of signedIn.
 */
#include "services/GooglePlayGamesManager.h"

#include "platform/core/Log.h"
#include "platform/device/GamesService.h"
#include "platform/storage/Storage.h"
#include "services/Achievement.h"

namespace brisvale {
namespace {

constexpr std::string_view STORE = "zb_bris_googleConnected";
constexpr std::string_view KEY = "didConnect";

// The listener keeps the bare pointer, so `what` must outlive the connection, as a string literal
// does.
auto logAs(const char* what) {
    return [what](const std::string& detail) { log::debug("games service: {}: {}", what, detail); };
}

} // namespace

GooglePlayGamesManager::GooglePlayGamesManager(Platform& platform, GamesService& service)
    : _platform(platform), _service(service) {
    // Connected here, ahead of init, so that a sign-in that follows the creation of the client is
    // not missed.
    _notices += service.signInSucceeded.connect([this] { onSignedIn(); });
    _notices += service.signInFailed.connect(logAs("sign-in failed"));
    _notices += service.signedOut.connect([] { log::debug("games service: signed out"); });
    _notices += service.achievementUnlocked.connect(logAs("unlocked"));
    _notices += service.unlockFailed.connect(logAs("unlock failed"));
}

void GooglePlayGamesManager::init() {
    if (!_service.supported()) {
        log::info("games service: this device is not running Android");
        return;
    }
    log::debug("games service: connected before: {}", _platform.storage.store(STORE).get(KEY).asBool());
    _hasClient = true;
    _service.createClient(true);
}

// With a goal of 1000, a progress of 999 gives 99.9 percent and sends nothing. From 1000 on, each
// report sends the unlock again.
void GooglePlayGamesManager::reportAchievement(const Achievement& achievement) {
    if (_hasClient && achievement.percent() >= 100) {
        _service.unlockAchievement(achievement.androidId);
    }
}

void GooglePlayGamesManager::showAchievements() {
    if (isLoggedIn()) {
        _service.showAchievements();
    } else {
        // Set before login(), so that the wish is already there when the sign-in succeeds.
        _cachedShow = true;
        login();
    }
}

void GooglePlayGamesManager::login() {
    if (_hasClient && !isLoggedIn()) {
        _service.signIn();
    }
}

bool GooglePlayGamesManager::isLoggedIn() const {
    return _hasClient && _service.signedIn();
}

void GooglePlayGamesManager::onSignedIn() {
    // Taking the wish back at once keeps a later sign-in from opening the list unasked.
    if (std::exchange(_cachedShow, false)) {
        _service.showAchievements();
    }
    _platform.storage.store(STORE).save(KEY, true);
    signedIn.emit();
}

} // namespace brisvale
