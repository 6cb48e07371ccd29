#pragma once

#include "multiplayer/model/Forward.h"
#include "platform/core/EventDispatcher.h"

#include <map>
#include <string>

namespace brisvale::multiplayer {

/// The game settings, which the server sends for the whole game, and the user settings, which it keeps for each
/// player. A missing setting reads as the empty text.
class ConfigManager final : public EventDispatcher {
public:
    using Map = std::map<std::string, std::string, std::less<>>;
    using Keys = std::vector<std::string>;

    /// The host's game-setting keys come after the framework's own; all user-setting keys are the host's.
    explicit ConfigManager(TraceManager& traces, const Keys& extraSettingKeys = {}, Keys userSettingKeys = {});

    std::string getSetting(std::string_view key) const;
    std::string getUserSetting(std::string_view key) const;
    bool containsKey(std::string_view key) const { return _gameSettings.contains(key); }
    bool containsUserKey(std::string_view key) const { return _userSettings.contains(key); }

    bool gameSettingsReceived() const { return _gameSettingsReceived; }
    void setGameSettingsReceived(bool received) { _gameSettingsReceived = received; }
    bool userSettingsReceived() const { return _userSettingsReceived; }
    void setUserSettingsReceived(bool received);

    const Map& serializedGameSettings() const { return _gameSettings; }
    void setSerializedGameSettings(Map settings) { _gameSettings = std::move(settings); }
    const Map& serializedUserSettings() const { return _userSettings; }
    void setSerializedUserSettings(Map settings);
    /// A "key" and a "value" for each user-setting key.
    std::vector<gameserver::TypedObject> getSettingsForUpload() const;

    // For the transport and offline play

    void addSetting(const std::string& key, const std::string& value);
    void addUserSetting(const std::string& key, const std::string& value);
    const Keys& settingKeys() const { return _settingKeys; }
    const Keys& userSettingKeys() const { return _userSettingKeys; }

private:
    void trace(std::string message) const;

    TraceManager& _traces;
    Map _gameSettings;
    Map _userSettings;
    Keys _settingKeys;
    Keys _userSettingKeys;
    bool _gameSettingsReceived = false;
    bool _userSettingsReceived = false;
};

} // namespace brisvale::multiplayer
