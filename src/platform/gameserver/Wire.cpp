/*
 * Turns frames and single objects into bytes and back. A frame is a length, then its kind as text,
 * then its fields as an object; numbers go highest byte first. `Writer` and `Reader` mirror each
 * other step by step, so a change to the format must be made in both. `Reader` throws on bad
 * bytes, and `decodeFrame` and `fromBinary` turn that into a result for the caller.
 */
#include "platform/gameserver/Wire.h"

#include "platform/core/Error.h"

#include <bit>

namespace brisvale::gameserver {
namespace {

constexpr std::size_t LENGTH_BYTES = 4;

// The position of each name is its number on the wire, from 0 for `Bool` to 7 for `Objects`. It
// must match `TypedValue::Variant`, and a reordering breaks the exchange with a peer that has the
// old order.
enum class Tag : std::uint8_t { Bool, Int, Long, Float, Text, Texts, Object, Objects };

class Writer final {
public:
    // Empties the writer's buffer into the result, so take the bytes last.
    std::string take() { return std::move(_bytes); }

    void write(const std::string& text) {
        writeCount(text.size());
        _bytes += text;
    }

    void write(const TypedObject& object) {
        // An object with the one entry "a" = true takes 11 bytes: 4 for the count, 4 and 1 for the
        // key, 1 for the tag and 1 for the value.
        writeCount(object.entries().size());
        for (const auto& [key, value] : object.entries()) {
            write(key);
            // The tags are in the order of the variant's alternatives.
            writeNumber(value.variant().index(), 1);
            std::visit([this](const auto& held) { this->write(held); }, value.variant());
        }
    }

private:
    void write(bool value) { writeNumber(value ? 1 : 0, 1); }
    void write(std::int32_t value) { writeNumber(static_cast<std::uint32_t>(value), 4); }
    void write(std::int64_t value) { writeNumber(static_cast<std::uint64_t>(value), 8); }
    void write(float value) { writeNumber(std::bit_cast<std::uint32_t>(value), 4); }
    void write(const std::shared_ptr<TypedObject>& object) { write(*object); }

    template <typename Element>
    void write(const std::vector<Element>& elements) {
        writeCount(elements.size());
        for (const Element& element : elements) {
            write(element);
        }
    }

    void writeCount(std::size_t count) { writeNumber(count, LENGTH_BYTES); }

    void writeNumber(std::uint64_t value, int size) {
        // Starts with the highest byte; each cast keeps the low 8 bits. For 258 in 4 bytes the
        // shifts 24, 16, 8 and 0 give 0, 0, 1, 2.
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
            _bytes += static_cast<char>(value >> shift);
        }
    }

    std::string _bytes;
};

/// Throws an `Error` at the first thing that is wrong. No count is trusted: each element must bring its own bytes.
class Reader final {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    std::size_t count() { return number(LENGTH_BYTES); }
    std::string text() { return std::string(take(count())); }

    /// The object that fills the rest of the bytes.
    TypedObject lastObject(int maxDepth) {
        TypedObject result = object(maxDepth);
        if (!_rest.empty()) {
            throw Error("frame has {} stray bytes", _rest.size());
        }
        return result;
    }

private:
    TypedObject object(int depthLeft) {
        // Each object uses up one level, even an empty one. With a limit of 1 the outermost object
        // passes, but any object inside it arrives here with 0. An array adds no level of its own.
        if (depthLeft <= 0) {
            throw Error("frame nested too deep");
        }
        TypedObject result;
        for (std::size_t left = count(); left > 0; --left) {
            // Read in a statement of its own, because the order in which arguments are evaluated
            // is not fixed, and the key comes before the value. A repeated key keeps its last
            // value.
            const std::string key = text();
            result.put(key, value(depthLeft - 1));
        }
        return result;
    }

    TypedValue value(int depthLeft) {
        const std::uint64_t tag = number(1);
        switch (static_cast<Tag>(tag)) {
        case Tag::Bool:
            return number(1) != 0;
        case Tag::Int:
            // The casts also pick the `TypedValue` constructor, and with it the type that the
            // value keeps.
            return static_cast<std::int32_t>(number(4));
        case Tag::Long:
            return static_cast<std::int64_t>(number(8));
        case Tag::Float:
            return std::bit_cast<float>(static_cast<std::uint32_t>(number(4)));
        case Tag::Text:
            return text();
        case Tag::Texts:
            return array<TextArray>([&] { return text(); });
        case Tag::Object:
            return object(depthLeft);
        case Tag::Objects:
            return array<TypedArray>([&] { return object(depthLeft); });
        }
        throw Error("frame has a value of unknown type {}", tag);
    }

    template <typename Array, typename ReadElement>
    Array array(ReadElement readElement) {
        // No space is reserved from the count, which could claim billions of elements in 4 bytes.
        Array elements;
        for (std::size_t left = count(); left > 0; --left) {
            elements.push_back(readElement());
        }
        return elements;
    }

    std::uint64_t number(std::size_t size) {
        std::uint64_t value = 0;
        for (const char byte : take(size)) {
            // Without the cast, a byte of 128 or more could be negative as a `char` and overwrite
            // the higher bits with ones.
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return value;
    }

    std::string_view take(std::size_t size) {
        if (size > _rest.size()) {
            throw Error("frame cut off");
        }
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    std::string_view _rest;
};

} // namespace

std::string encodeFrame(const Frame& frame) {
    Writer body;
    body.write(frame.kind);
    body.write(frame.fields);
    Writer whole;
    // Writing the body as a text puts its length in front. A two-letter kind without fields makes
    // a body of 4 + 2 + 4 = 10 bytes and a frame of 14.
    whole.write(body.take());
    return whole.take();
}

DecodedFrame decodeFrame(std::string_view bytes, FrameLimits limits) {
    using Status = DecodedFrame::Status;
    if (bytes.size() < LENGTH_BYTES) {
        return {};
    }
    const std::size_t length = Reader(bytes).count();
    // Checked before the body has arrived, so that an oversized frame is refused at once instead
    // of being collected first.
    if (length > limits.maxBytes) {
        return {.status = Status::Bad,
                .error = fmt::format("frame oversized: {} bytes, at most {}", length, limits.maxBytes)};
    }
    // The subtraction cannot wrap, as at least 4 bytes are known to be there.
    if (bytes.size() - LENGTH_BYTES < length) {
        return {};
    }
    try {
        // Cut to this one frame, as the next may already follow in `bytes`. The `size` returned
        // tells how much this frame took up.
        Reader reader(bytes.substr(LENGTH_BYTES, length));
        const std::string kind = reader.text();
        return {.status = Status::Complete,
                .frame = {kind, reader.lastObject(limits.maxDepth)},
                .size = LENGTH_BYTES + length};
    } catch (const Error& error) {
        return {.status = Status::Bad, .error = error.what()};
    }
}

std::string toBinary(const TypedObject& object) {
    Writer writer;
    writer.write(object);
    return writer.take();
}

std::optional<TypedObject> fromBinary(std::string_view bytes) {
    try {
        // The object must fill the input exactly. Empty input gives no object, since even an empty
        // one has its 4-byte count.
        return Reader(bytes).lastObject(CLIENT_LIMITS.maxDepth);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace brisvale::gameserver
