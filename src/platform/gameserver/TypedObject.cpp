/*
 * Stores typed values under text keys and reads them back. Reads go through `find`, which matches
 * the exact type, and mostly on through `getOrEmpty`, which turns a miss into a lasting empty
 * value. Nested objects sit behind shared pointers, so copies and `merge` share them, while
 * equality looks at their content. `putShared` asks `reaches` whether the new object already leads
 * back to its holder.
 */
#include "platform/gameserver/TypedObject.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace brisvale::gameserver {

using ObjectPtr = std::shared_ptr<TypedObject>;

TypedValue::TypedValue(bool value) : _variant(value) {}
TypedValue::TypedValue(std::int32_t value) : _variant(value) {}
TypedValue::TypedValue(std::int64_t value) : _variant(value) {}
TypedValue::TypedValue(float value) : _variant(value) {}
TypedValue::TypedValue(std::string value) : _variant(std::move(value)) {}
TypedValue::TypedValue(std::string_view value) : _variant(std::string(value)) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to that
// before any class type is tried.
TypedValue::TypedValue(const char* value) : _variant(std::string(value)) {}
TypedValue::TypedValue(TextArray value) : _variant(std::move(value)) {}
TypedValue::TypedValue(TypedObject value) : _variant(std::make_shared<TypedObject>(std::move(value))) {}
TypedValue::TypedValue(TypedArray value) : _variant(std::move(value)) {}
TypedValue::TypedValue(const TypedValue& other) = default;
// A moved-from value that held an object is left with a null pointer, which comparing and
// `getObject` would follow. Give it a new value before reading it.
TypedValue::TypedValue(TypedValue&& other) noexcept = default;
TypedValue& TypedValue::operator=(const TypedValue& other) = default;
TypedValue& TypedValue::operator=(TypedValue&& other) noexcept = default;
TypedValue::~TypedValue() = default;

bool TypedValue::operator==(const TypedValue& other) const {
    const auto* mine = std::get_if<ObjectPtr>(&_variant);
    const auto* theirs = std::get_if<ObjectPtr>(&other._variant);
    // The variant alone would compare two object pointers by address. Two separately built objects
    // with equal entries must be equal, so the objects themselves are compared. Different types
    // differ by the variant's index.
    return mine != nullptr && theirs != nullptr ? **mine == **theirs : _variant == other._variant;
}

TypedObject::TypedObject() = default;
TypedObject::TypedObject(const TypedObject& other) = default;
TypedObject::TypedObject(TypedObject&& other) noexcept = default;
TypedObject& TypedObject::operator=(const TypedObject& other) = default;
TypedObject& TypedObject::operator=(TypedObject&& other) noexcept = default;
TypedObject::~TypedObject() = default;

TypedObject::TypedObject(std::initializer_list<std::pair<std::string_view, TypedValue>> entries) {
    for (const auto& [key, value] : entries) {
        // When a key is listed twice, the later entry wins.
        put(key, value);
    }
}

void TypedObject::put(std::string_view key, TypedValue value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
}

void TypedObject::putShared(std::string_view key, ObjectPtr object) {
    if (!object) {
        // A null is ignored, and whatever the key held before stays.
        return;
    }
    // Once `a` holds `b`, putting `a` into `b` throws here, before anything has changed. Such a
    // loop would send `reaches`, comparison and encoding round without end, and its objects would
    // never be freed.
    if (object->reaches(*this)) {
        throw Error("cannot put \"{}\": an object would contain itself", key);
    }
    // The constructor from a `TypedObject` would nest a new object, so a placeholder is made and
    // its variant replaced with the given pointer.
    TypedValue value(false);
    value._variant = std::move(object);
    put(key, std::move(value));
}

void TypedObject::merge(const TypedObject& other) {
    for (const auto& [key, value] : other._entries) {
        // Entries are replaced whole: an object under the same key is not merged with the old one,
        // but swapped for the other's.
        put(key, value);
    }
}

bool TypedObject::reaches(const TypedObject& target) const {
    const auto leadsThere = [&](const TypedObject& nested) { return nested.reaches(target); };
    // Compares addresses, not content, and searches depth first. Entries that are neither objects
    // nor arrays read as empty here, which ends the search along them.
    return this == &target || std::ranges::any_of(_entries, [&](const auto& entry) {
               return leadsThere(getObject(entry.first)) || std::ranges::any_of(getArray(entry.first), leadsThere);
           });
}

template <typename Kind>
const Kind* TypedObject::find(std::string_view key) const {
    const auto entry = _entries.find(key);
    // No conversion between number types: a 5 stored as `std::int32_t` is not found as
    // `std::int64_t`, so `getLong` gives 0 for it.
    return entry != _entries.end() ? std::get_if<Kind>(&entry->second._variant) : nullptr;
}

template <typename Kind>
const Kind& TypedObject::getOrEmpty(std::string_view key) const {
    // Static, because callers get a reference that must outlive this call. Its value is false,
    // zero, an empty container or a null pointer, depending on the kind.
    static const Kind empty{};
    const Kind* held = find<Kind>(key);
    return held != nullptr ? *held : empty;
}

bool TypedObject::has(std::string_view key) const {
    return _entries.contains(key);
}

bool TypedObject::getBool(std::string_view key) const {
    return getOrEmpty<bool>(key);
}

std::int32_t TypedObject::getInt(std::string_view key) const {
    return getOrEmpty<std::int32_t>(key);
}

std::int64_t TypedObject::getLong(std::string_view key) const {
    return getOrEmpty<std::int64_t>(key);
}

float TypedObject::getFloat(std::string_view key) const {
    return getOrEmpty<float>(key);
}

const std::string& TypedObject::getText(std::string_view key) const {
    return getOrEmpty<std::string>(key);
}

const TextArray& TypedObject::getTexts(std::string_view key) const {
    return getOrEmpty<TextArray>(key);
}

const TypedObject& TypedObject::getObject(std::string_view key) const {
    // `getOrEmpty` would give a null pointer on a miss, which could not be followed, so this needs
    // an empty object of its own.
    static const TypedObject empty;
    const ObjectPtr* held = find<ObjectPtr>(key);
    return held != nullptr ? **held : empty;
}

const TypedArray& TypedObject::getArray(std::string_view key) const {
    return getOrEmpty<TypedArray>(key);
}

const TextArray* TypedObject::findTexts(std::string_view key) const {
    return find<TextArray>(key);
}

const TypedArray* TypedObject::findArray(std::string_view key) const {
    return find<TypedArray>(key);
}

ObjectPtr TypedObject::findObject(std::string_view key) const {
    // Gives the nested object itself, so changes made through the pointer show in each holder.
    // Null on a miss.
    return getOrEmpty<ObjectPtr>(key);
}

bool TypedObject::operator==(const TypedObject& other) const {
    return _entries == other._entries;
}

} // namespace brisvale::gameserver
