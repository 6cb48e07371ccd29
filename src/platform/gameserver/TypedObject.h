#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brisvale::gameserver {

class TypedObject;
using TextArray = std::vector<std::string>;
using TypedArray = std::vector<TypedObject>;

/// One value of a `TypedObject`. It keeps the type it was made from, over the wire too.
class TypedValue final {
public:
    using Variant = std::variant<bool, std::int32_t, std::int64_t, float, std::string, TextArray,
                                 std::shared_ptr<TypedObject>, TypedArray>;

    TypedValue(bool value);
    TypedValue(std::int32_t value);
    TypedValue(std::int64_t value);
    TypedValue(float value);
    TypedValue(std::string value);
    TypedValue(std::string_view value);
    TypedValue(const char* value);
    TypedValue(TextArray value);
    TypedValue(TypedObject value);
    TypedValue(TypedArray value);
    TypedValue(const TypedValue& other);
    TypedValue(TypedValue&& other) noexcept;
    TypedValue& operator=(const TypedValue& other);
    TypedValue& operator=(TypedValue&& other) noexcept;
    ~TypedValue();

    const Variant& variant() const { return _variant; }
    bool operator==(const TypedValue& other) const;

private:
    friend class TypedObject;

    Variant _variant;
};

/// The keyed container in which everything travels to and from the game server. Reading never fails: a key that is
/// missing, or holds another type, gives the empty value. A copy shares the nested objects of its original.
class TypedObject final {
public:
    using Entries = std::map<std::string, TypedValue, std::less<>>;

    TypedObject();
    TypedObject(std::initializer_list<std::pair<std::string_view, TypedValue>> entries);
    TypedObject(const TypedObject& other);
    TypedObject(TypedObject&& other) noexcept;
    TypedObject& operator=(const TypedObject& other);
    TypedObject& operator=(TypedObject&& other) noexcept;
    ~TypedObject();

    void put(std::string_view key, TypedValue value);
    /// Nests that very object, so that later changes to it show here. Throws an `Error` if it holds this one.
    void putShared(std::string_view key, std::shared_ptr<TypedObject> object);
    /// Puts every entry of the other.
    void merge(const TypedObject& other);

    bool has(std::string_view key) const;
    const Entries& entries() const { return _entries; }

    bool getBool(std::string_view key) const;
    std::int32_t getInt(std::string_view key) const;
    std::int64_t getLong(std::string_view key) const;
    float getFloat(std::string_view key) const;
    const std::string& getText(std::string_view key) const;
    const TextArray& getTexts(std::string_view key) const;
    const TypedObject& getObject(std::string_view key) const;
    const TypedArray& getArray(std::string_view key) const;

    /// These tell a missing container from an empty one.
    const TextArray* findTexts(std::string_view key) const;
    const TypedArray* findArray(std::string_view key) const;
    std::shared_ptr<TypedObject> findObject(std::string_view key) const;

    bool operator==(const TypedObject& other) const;

private:
    template <typename Kind>
    const Kind* find(std::string_view key) const;
    template <typename Kind>
    const Kind& getOrEmpty(std::string_view key) const;
    bool reaches(const TypedObject& target) const;

    Entries _entries;
};

} // namespace brisvale::gameserver
