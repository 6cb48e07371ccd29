/*
 * Gives typed puts and gets over one shared keyed object. Most writes go through a helper that
 * drops them when no object is wrapped, and nested messages make the same check themselves. Reads
 * go through sfsObject(), which puts an empty object in place of a missing one, so a getter needs
 * no null check of its own.
 */
#include "multiplayer/model/GameObject.h"

#include "platform/gameserver/TypedObject.h"

namespace brisvale::multiplayer {

using gameserver::TypedObject;

namespace {

void put(const std::shared_ptr<TypedObject>& object, std::string_view key, gameserver::TypedValue value) {
    if (object) {
        object->put(key, std::move(value));
    }
}

} // namespace

GameObject::GameObject() : _object(std::make_shared<TypedObject>()) {}

const TypedObject& GameObject::sfsObject() const {
    // One instance serves all calls, so the returned reference stays valid after the method ends.
    static const TypedObject empty;
    return _object ? *_object : empty;
}

void GameObject::putString(std::string_view key, std::string_view value) {
    put(_object, key, value);
}

std::string GameObject::getString(std::string_view key) const {
    return sfsObject().getText(key);
}

void GameObject::putInt(std::string_view key, int value) {
    put(_object, key, value);
}

int GameObject::getInt(std::string_view key) const {
    return sfsObject().getInt(key);
}

void GameObject::putBoolean(std::string_view key, bool value) {
    put(_object, key, value);
}

bool GameObject::getBoolean(std::string_view key) const {
    return sfsObject().getBool(key);
}

void GameObject::putNumber(std::string_view key, double value) {
    // A double such as 16777217 is stored as 16777216, a nearest float, and getNumber() gives back
    // that value.
    put(_object, key, static_cast<float>(value));
}

double GameObject::getNumber(std::string_view key) const {
    return sfsObject().getFloat(key);
}

void GameObject::putGameObject(std::string_view key, const GameObject& value) {
    if (_object) {
        _object->putShared(key, value._object);
    }
}

std::optional<GameObject> GameObject::getGameObject(std::string_view key) const {
    auto nested = sfsObject().findObject(key);
    return nested ? std::optional(GameObject(std::move(nested))) : std::nullopt;
}

void GameObject::putStringVector(std::string_view key, std::vector<std::string> value) {
    put(_object, key, std::move(value));
}

std::optional<std::vector<std::string>> GameObject::getStringVector(std::string_view key) const {
    const auto* texts = sfsObject().findTexts(key);
    // Copied out, so the result outlives later changes to the message.
    return texts != nullptr ? std::optional(*texts) : std::nullopt;
}

bool GameObject::containsKey(std::string_view key) const {
    return sfsObject().has(key);
}

} // namespace brisvale::multiplayer
