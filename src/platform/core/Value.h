#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brisvale {

/// A plain value of no fixed shape: nothing, a boolean, a number, a text, raw bytes, a list or a keyed record. Stores
/// keep these, and a hosting page answers in them. Reading never fails: a value of the wrong kind reads as its nearest
/// equivalent or as empty, so damaged data cannot crash its reader.
class Value final {
public:
    struct Bytes {
        std::string data;
        bool operator==(const Bytes&) const = default;
    };
    using List = std::vector<Value>;
    using Record = std::map<std::string, Value, std::less<>>;

    Value();
    Value(bool value);
    Value(double value);
    template <std::integral Integer>
    Value(Integer value) : Value(static_cast<double>(value)) {}
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    Value(Bytes value);
    Value(List value);
    Value(Record value);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isBytes() const;
    bool isList() const;
    bool isRecord() const;

    /// False for nothing, false, 0, not-a-number and the empty text.
    bool asBool() const;
    /// A text is parsed; nothing gives 0; bytes, lists and records give not-a-number.
    double asNumber() const;
    std::int32_t asInt() const;
    /// Booleans and numbers are written out; any other kind gives the empty text.
    std::string asText() const;
    const std::string& asBytes() const;
    const List& asList() const;
    const Record& asRecord() const;

    /// A record's entry; nothing when it has none, or this is no record.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    /// Sets an entry, first turning any other kind into an empty record.
    void set(std::string_view key, Value value);

    bool operator==(const Value& other) const;

    /// The binary form (MessagePack).
    std::string serialize() const;
    /// None when the bytes are damaged or nested absurdly deep.
    static std::optional<Value> deserialize(std::string_view bytes);

    std::string toJson() const;
    static std::optional<Value> fromJson(std::string_view text);

private:
    template <typename Kind>
    const Kind& orEmpty() const;

    std::variant<std::monostate, bool, double, std::string, Bytes, List, Record> _data;
};

} // namespace brisvale
