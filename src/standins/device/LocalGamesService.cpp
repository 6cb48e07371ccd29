/*
 * Keeps each unlock as a key in a local store and draws the badges of the list from that store, so
 * what is shown and what `unlocked` answers agree. Signing in is announced from a scheduled
 * callback, not by `signIn` itself.
 */
#include "standins/device/LocalGamesService.h"

#include "platform/core/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/storage/Storage.h"

namespace brisvale::standins {
namespace {

constexpr std::string_view STORE = "standin_gamesService";

} // namespace

void LocalGamesService::signIn() {
    _signedIn = true;
    _signInNotice = _platform.scheduler.after(0, [this] { signInSucceeded.emit(); });
}

void LocalGamesService::unlockAchievement(const std::string& id) {
    if (!_signedIn) {
        unlockFailed.emit(id);
    } else if (!unlocked(id)) {
        // Saved first, since `markUnlocked` reads the store. An id that is already there emits
        // nothing.
        _platform.storage.store(STORE).save(id, true);
        markUnlocked();
        achievementUnlocked.emit(id);
    }
}

void LocalGamesService::showAchievements() {
    // Opened first: without its content `markUnlocked` does nothing.
    _list.open("AchievementList");
    markUnlocked();
}

bool LocalGamesService::unlocked(const std::string& id) const {
    return _platform.storage.store(STORE).has(id);
}

void LocalGamesService::markUnlocked() {
    const LayoutClip* list = _list.content();
    if (list == nullptr) {
        return;
    }
    for (const NodePtr& badge : list->part("badges")->children()) {
        // A badge named "x" finds its id under "games.achievements.id_x".
        const std::string& id = _platform.settings.text("games.achievements.id_" + badge->name());
        list->part<LayoutClip>(badge->name())->showFrame(unlocked(id) ? "unlocked" : "locked");
    }
}

} // namespace brisvale::standins
