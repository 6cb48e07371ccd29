#pragma once

#include "multiplayer/model/Forward.h"

#include <optional>
#include <string>
#include <string_view>

namespace brisvale::multiplayer {

/// The message that the framework carries for its host, as a command, a status or a player's game values. Copies and
/// nested messages share their content. A key that is absent, or holds another kind, reads as empty.
class GameObject final {
public:
    GameObject();
    explicit GameObject(std::shared_ptr<gameserver::TypedObject> object) : _object(std::move(object)) {}

    void putString(std::string_view key, std::string_view value);
    std::string getString(std::string_view key) const;
    void putInt(std::string_view key, int value);
    int getInt(std::string_view key) const;
    void putBoolean(std::string_view key, bool value);
    bool getBoolean(std::string_view key) const;
    /// Narrows to single precision.
    void putNumber(std::string_view key, double value);
    double getNumber(std::string_view key) const;
    /// Throws an `Error` if the message would come to contain itself.
    void putGameObject(std::string_view key, const GameObject& value);
    std::optional<GameObject> getGameObject(std::string_view key) const;
    void putStringVector(std::string_view key, std::vector<std::string> value);
    std::optional<std::vector<std::string>> getStringVector(std::string_view key) const;
    bool containsKey(std::string_view key) const;

    /// With null, every put is ignored.
    void setSfSObject(std::shared_ptr<gameserver::TypedObject> object) { _object = std::move(object); }
    /// For the transport. Empty when nothing is wrapped.
    const gameserver::TypedObject& sfsObject() const;

private:
    std::shared_ptr<gameserver::TypedObject> _object;
};

} // namespace brisvale::multiplayer
