/*
 * Holds one variant and reads it leniently. The readers check the kind, convert where that makes
 * sense, and otherwise fall back on orEmpty, which hands out a shared empty value instead of
 * failing. Only assignment and set change what is held, and references from the readers into held
 * data do not outlast its replacement.
 */
#include "platform/core/Value.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace brisvale {

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
Value::Value(double value) : _data(value) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(std::string_view value) : _data(std::string(value)) {}
// Without this overload a string literal would become a boolean, as a pointer converts to bool
// before any class type is considered.
Value::Value(const char* value) : _data(std::string(value)) {}
Value::Value(Bytes value) : _data(std::move(value)) {}
Value::Value(List value) : _data(std::move(value)) {}
Value::Value(Record value) : _data(std::move(value)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // Copied first, as the other may be one of our own entries.
    return *this = Value(other);
}

template <typename Kind>
const Kind& Value::orEmpty() const {
    // One constant for each kind, living until the program ends, so a reference to it cannot
    // dangle.
    static const Kind empty{};
    const Kind* held = std::get_if<Kind>(&_data);
    return held != nullptr ? *held : empty;
}

bool Value::isNull() const {
    return std::holds_alternative<std::monostate>(_data);
}

bool Value::isBool() const {
    return std::holds_alternative<bool>(_data);
}

bool Value::isNumber() const {
    return std::holds_alternative<double>(_data);
}

bool Value::isText() const {
    return std::holds_alternative<std::string>(_data);
}

bool Value::isBytes() const {
    return std::holds_alternative<Bytes>(_data);
}

bool Value::isList() const {
    return std::holds_alternative<List>(_data);
}

bool Value::isRecord() const {
    return std::holds_alternative<Record>(_data);
}

bool Value::asBool() const {
    if (isText()) {
        return !orEmpty<std::string>().empty();
    }
    if (isNumber() || isBool()) {
        return std::abs(asNumber()) > 0;
    }
    // Bytes, lists and records count as true even when empty.
    return !isNull();
}

double Value::asNumber() const {
    if (isText()) {
        return toNumber(orEmpty<std::string>());
    }
    if (isBool()) {
        return orEmpty<bool>() ? 1 : 0;
    }
    // Null holds no double, so orEmpty supplies its 0.
    return isNumber() || isNull() ? orEmpty<double>() : std::nan("");
}

std::int32_t Value::asInt() const {
    return toInt(asNumber());
}

std::string Value::asText() const {
    if (isBool()) {
        return asBool() ? "true" : "false";
    }
    return isNumber() ? numberText(asNumber()) : orEmpty<std::string>();
}

const std::string& Value::asBytes() const {
    return orEmpty<Bytes>().data;
}

const Value::List& Value::asList() const {
    return orEmpty<List>();
}

const Value::Record& Value::asRecord() const {
    return orEmpty<Record>();
}

const Value& Value::operator[](std::string_view key) const {
    static const Value nothing;
    const auto entry = asRecord().find(key);
    return entry != asRecord().end() ? entry->second : nothing;
}

// Tells an entry that holds null from a missing one, which operator[] answers alike.
bool Value::has(std::string_view key) const {
    return asRecord().contains(key);
}

// The value is taken by copy or move, so passing this very object is fine: it is complete before
// the old content is dropped.
void Value::set(std::string_view key, Value value) {
    if (!isRecord()) {
        _data.emplace<Record>();
    }
    std::get<Record>(_data).insert_or_assign(std::string(key), std::move(value));
}

bool Value::operator==(const Value& other) const {
    // Kinds must match too: true differs from 1, but the integer 1 equals 1.0, as both are stored
    // as doubles. Not-a-number does not equal itself.
    return _data == other._data;
}

} // namespace brisvale
