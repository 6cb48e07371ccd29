/*
 * Keeps game settings and user settings as text in two separate maps, next to the lists of keys
 * that belong to each. Reading never changes a map. Changes to user settings and single added game
 * settings are traced with their source, while replacing all game settings is silent.
 */
#include "multiplayer/model/ConfigManager.h"

#include "multiplayer/model/TraceManager.h"
#include "platform/gameserver/TypedObject.h"

#include <fmt/core.h>

namespace brisvale::multiplayer {
namespace {

// These come first in `settingKeys()`, before the keys that the host adds.
constexpr const char* DEFAULT_KEYS[] = {
    "cashItems",
    "cashItemsFB",
    "singlePlayerExtensionId",
    "singlePlayerExtensionClass",
    "gameURL",
    "gameURLMobile",
    "pictureBaseURL",
    "gameName",
    "defaultWallPostPicture",
    "syncInterval",
    "dailyBonusInterval",
    "energyUpdateQuantity",
    "energyPerGame",
    "bonusEnergyPerBuddy",
    "energyUpdateInterval",
    "appId",
    "paymentRedirectUrl",
    "energydistribution",
    "guestAvatarUrl",
    "energybarResizeLevels",
    "energybarLimitGuest",
    "requiredGameVersion",
    "leveldistribution",
    "PayPalClientRequestURL",
    "energyPerResultBonus",
    "winResultBonusMP",
    "winResultBonusSP",
    "loseResultBonusMP",
    "loseResultBonusSP",
};

// Uses `find` because `operator[]` would insert the missing key and does not work on a const map.
// A missing key and an empty value give the same result here; `containsKey` and `containsUserKey`
// tell them apart.
std::string lookUp(const ConfigManager::Map& settings, std::string_view key) {
    const auto entry = settings.find(key);
    return entry != settings.end() ? entry->second : std::string();
}

} // namespace

ConfigManager::ConfigManager(TraceManager& traces, const Keys& extraSettingKeys, Keys userSettingKeys)
    : _traces(traces),
      _settingKeys(std::begin(DEFAULT_KEYS), std::end(DEFAULT_KEYS)),
      _userSettingKeys(std::move(userSettingKeys)) {
    _settingKeys.insert(_settingKeys.end(), extraSettingKeys.begin(), extraSettingKeys.end());
}

std::string ConfigManager::getSetting(std::string_view key) const {
    return lookUp(_gameSettings, key);
}

std::string ConfigManager::getUserSetting(std::string_view key) const {
    return lookUp(_userSettings, key);
}

void ConfigManager::setUserSettingsReceived(bool received) {
    _userSettingsReceived = received;
    trace(fmt::format("userSettingsReceived: {}", received));
}

// Replaces the whole map, so keys that the new one lacks are gone. The received flag is separate
// and has to be set by its own call.
void ConfigManager::setSerializedUserSettings(Map settings) {
    _userSettings = std::move(settings);
    trace("setSerializedUsersettings");
}

gameserver::TypedArray ConfigManager::getSettingsForUpload() const {
    gameserver::TypedArray rows;
    // Goes by the list of keys, not by the map. With the keys "sound" and "music" and only "sound"
    // stored, two rows result, the second with an empty value. A stored setting whose key is not
    // listed is left out.
    for (const std::string& key : _userSettingKeys) {
        const std::string value = getUserSetting(key);
        trace(fmt::format("setting for upload: {}={}", key, value));
        rows.push_back({{"key", key}, {"value", value}});
    }
    return rows;
}

void ConfigManager::addSetting(const std::string& key, const std::string& value) {
    // An existing value under the same key is overwritten.
    _gameSettings[key] = value;
    trace(fmt::format("addSetting: {}={}", key, value));
}

void ConfigManager::addUserSetting(const std::string& key, const std::string& value) {
    _userSettings[key] = value;
    trace(fmt::format("addUserSetting: {}={}", key, value));
}

void ConfigManager::trace(std::string message) const {
    _traces.addTrace(std::move(message), "ConfigManager");
}

} // namespace brisvale::multiplayer
