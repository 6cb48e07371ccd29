// A Value's two written forms, MessagePack and JSON. MessagePack rather than CBOR, whose reader recurses without
// limit on damaged texts of unknown length.
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace brisvale {
namespace {

using Json = nlohmann::json;

Json toTree(const Value& value) {
    if (value.isBool()) {
        return value.asBool();
    }
    if (value.isNumber()) {
        const double number = value.asNumber();
        // Whole doubles up to 2^53 go out as integers, so 3.0 is written as 3 and 0.5 stays a
        // float. Not-a-number fails the first test and infinity the second, so neither reaches the
        // integer conversion.
        const bool whole = number == std::trunc(number) && std::abs(number) <= 0x1p53;
        return whole ? Json(toInt64(number)) : Json(number);
    }
    if (value.isText()) {
        return value.asText();
    }
    if (value.isBytes()) {
        return Json::binary({value.asBytes().begin(), value.asBytes().end()});
    }
    // Null, lists and records share this path. The reader of the wrong kind gives an empty
    // container, so at most one of the two loops runs.
    Json tree = value.isList() ? Json::array() : value.isRecord() ? Json::object() : Json();
    for (const Value& element : value.asList()) {
        tree.push_back(toTree(element));
    }
    for (const auto& [key, entry] : value.asRecord()) {
        tree[key] = toTree(entry);
    }
    return tree;
}

/// Builds a Value from the parser's events. It trusts no announced size and stops before the nesting can exhaust the
/// stack, which parsing into a JSON tree would not.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    // Integers become doubles, so those beyond 2^53 may be rounded.
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t& value) override { return add(Value::Bytes{{value.begin(), value.end()}}); }
    bool start_object(std::size_t /*size*/) override { return open(true); }
    bool start_array(std::size_t /*size*/) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override {
        // A key arrives before its value and waits here, so that a nested container can open and
        // close in between.
        _open.back().key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const Json::exception& /*error*/) override {
        return false;
    }

private:
    static constexpr std::size_t MAX_DEPTH = 64;

    struct Container {
        bool isRecord = false;
        std::string key;
        Value::List list;
        Value::Record record;
    };

    bool add(Value value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (Container& container = _open.back(); container.isRecord) {
            // A repeated key keeps its last value.
            container.record.insert_or_assign(container.key, std::move(value));
        } else {
            container.list.push_back(std::move(value));
        }
        return true;
    }

    bool open(bool isRecord) {
        _open.push_back({.isRecord = isRecord});
        // Answering false makes the parser stop: the 64th nested container is accepted, the 65th
        // ends the parse.
        return _open.size() <= MAX_DEPTH;
    }

    bool close() {
        Container container = std::move(_open.back());
        // Popped before adding, so that add finds the parent on top. For [[1]] the inner list
        // joins the outer one, which on closing finds nothing open and becomes the result.
        _open.pop_back();
        return add(container.isRecord ? Value(std::move(container.record)) : Value(std::move(container.list)));
    }

    // The containers still being filled, innermost last.
    std::vector<Container> _open;
};

std::optional<Value> parse(std::string_view input, Json::input_format_t format) {
    ValueBuilder builder;
    // Input left over after the first value also fails, as sax_parse is strict by default.
    if (!Json::sax_parse(input, &builder, format)) {
        return std::nullopt;
    }
    // A member of a local is not moved by itself on return; without the move the whole value would
    // be copied.
    return std::move(builder.result);
}

} // namespace

std::string Value::serialize() const {
    std::string bytes;
    Json::to_msgpack(toTree(*this), bytes);
    return bytes;
}

std::optional<Value> Value::deserialize(std::string_view bytes) {
    return parse(bytes, Json::input_format_t::msgpack);
}

std::string Value::toJson() const {
    // Invalid UTF-8 is replaced, where the default handler would throw. Bytes are written as an
    // object listing them, so they read back as a record; MessagePack keeps their kind.
    return toTree(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> Value::fromJson(std::string_view text) {
    return parse(text, Json::input_format_t::json);
}

} // namespace brisvale
