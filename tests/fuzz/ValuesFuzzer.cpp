// The two written forms of a stored value.
#include "fuzz/Fuzzer.h"
#include "platform/core/Value.h"

namespace brisvale::test {
namespace {

/// Code that reads a store may ask any value for any kind.
void readAsEveryKind(const Value& value) {
    value.asBool();
    value.asInt();
    value.asText();
    for (const Value& element : value.asList()) {
        readAsEveryKind(element);
    }
    for (const auto& [key, entry] : value.asRecord()) {
        readAsEveryKind(entry);
    }
}

/// Compares bytes, since not-a-number equals nothing.
void requireStorable(const Value& value) {
    const std::string bytes = value.serialize();
    const auto readBack = Value::deserialize(bytes);
    require(readBack && readBack->serialize() == bytes, "a value that was read can be stored and read again");
}

} // namespace

void fuzz(std::string_view input) {
    if (const auto value = Value::deserialize(input)) {
        readAsEveryKind(*value);
        requireStorable(*value);
        value->toJson();
    }
    if (const auto value = Value::fromJson(input)) {
        readAsEveryKind(*value);
        requireStorable(*value);
        require(Value::fromJson(value->toJson()) == value, "JSON that was read can be written and read again");
    }
}

} // namespace brisvale::test
