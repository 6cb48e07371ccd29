/*
 * Holds the list of achievements in memory, built from a fixed table of goals and filled in with
 * the progress kept in a store as one line of text. A change passes through setProgress, which
 * updates the entry, hands it to the games service and writes the whole list back. Looking up an
 * id builds the list when it is still empty, while reportAll does not, so it reports nothing
 * before the first use.
 */
#include "services/AchievementManager.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/storage/Storage.h"
#include "services/ISocialGaming.h"

#include <array>
#include <cmath>

namespace brisvale {
namespace {

constexpr std::string_view STORE = "bris_achievements";
constexpr std::string_view KEY = "progress";

// An id also names the entry in the saved text and ends a settings key, so renaming one loses its
// saved progress. It must contain neither ':' nor '#', and a goal must not be 0, because percent()
// divides by it.
constexpr std::array<std::pair<const char*, double>, 10> GOALS{{
    {"run1000", 1000},
    {"run2500", 2500},
    {"run5000", 5000},
    {"fame25000", 25'000},
    {"fame100000", 100'000},
    {"fame500000", 500'000},
    {"chooseTeam", 1},
    {"taunt", 1},
    {"5canons", 1},
    {"winSeason", 1},
}};

} // namespace

AchievementManager::AchievementManager(Platform& platform, ISocialGaming& socialGaming)
    : _platform(platform), _socialGaming(socialGaming) {}

// Starting from an empty list keeps a second call from doubling the entries. Pointers that
// getAchievementById gave out earlier are invalid afterwards.
void AchievementManager::init() {
    _achievements.clear();
    for (const auto& [id, goal] : GOALS) {
        const std::string& serviceId = _platform.settings.text(fmt::format("games.achievements.id_{}", id));
        _achievements.push_back({.id = id, .androidId = serviceId, .iosId = serviceId, .goal = goal});
    }
    restore();
}

void AchievementManager::setProgress(std::string_view id, double value) {
    if (Achievement* achievement = getAchievementById(id)) {
        achievement->currentProgress = value;
        _socialGaming.reportAchievement(*achievement);
    } else {
        log::warning("there is no achievement {}", id);
    }
    save();
}

// With 400 of "run1000" done, an amount of 700 stores 1100, and only percent() caps that at 100.
// An unknown id is passed on as well, so that setProgress logs it.
void AchievementManager::increaseProgress(std::string_view id, double amount) {
    const Achievement* achievement = getAchievementById(id);
    setProgress(id, achievement != nullptr ? achievement->currentProgress + amount : amount);
}

Achievement* AchievementManager::getAchievementById(std::string_view id) {
    if (_achievements.empty()) {
        init();
    }
    const auto achievement = std::ranges::find(_achievements, id, &Achievement::id);
    return achievement != _achievements.end() ? &*achievement : nullptr;
}

void AchievementManager::reportAll() {
    for (const Achievement& achievement : _achievements) {
        _socialGaming.reportAchievement(achievement);
    }
}

void AchievementManager::showAchievement() {
    _socialGaming.showAchievements();
}

// A text such as "run1000:400#taunt:1" is cut at '#' into pairs and at ':' into id and number.
// Pairs with an unknown id or without a number are skipped, and achievements that the text does
// not mention stay at 0.
void AchievementManager::restore() {
    for (const std::string& pair : split(_platform.storage.store(STORE).get(KEY).asText(), "#")) {
        const std::vector<std::string> parts = split(pair, ":");
        const auto achievement = std::ranges::find(_achievements, parts.front(), &Achievement::id);
        // A progress that is not a number could never grow again.
        if (achievement != _achievements.end() && parts.size() >= 2 && std::isfinite(toNumber(parts[1]))) {
            achievement->currentProgress = toNumber(parts[1]);
        }
    }
}

void AchievementManager::save() {
    std::vector<std::string> pairs;
    pairs.reserve(_achievements.size());
    for (const Achievement& achievement : _achievements) {
        pairs.push_back(achievement.id + ":" + numberText(achievement.currentProgress));
    }
    _platform.storage.store(STORE).save(KEY, join(pairs, "#"));
}

} // namespace brisvale
