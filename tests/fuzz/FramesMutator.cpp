// A frame is full of lengths and counts, so few changes to its bytes leave it readable. Most inputs of the frames
// fuzzer are therefore made here, as sound frames with odd contents or in an odd order.
#include "platform/gameserver/Wire.h"

#include <algorithm>
#include <limits>
#include <random>

// libFuzzer supplies this one. It changes the bytes in place and returns their new size, at most
// `maxSize`.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace brisvale::gameserver {
namespace {

class FramesMutator final {
public:
    explicit FramesMutator(unsigned seed) : _random(seed) {}

    bool oneIn(std::size_t cases) { return below(cases) == 0; }

    // Needs at least one frame. One call in three rearranges the frames; of the others, one in ten
    // changes a frame's kind and the rest its fields.
    void mutate(std::vector<Frame>& frames) {
        if (oneIn(3)) {
            rearrange(frames);
        } else if (Frame& frame = frames[below(frames.size())]; oneIn(10)) {
            frame.kind = mutated(frame.kind);
        } else {
            frame.fields = mutated(frame.fields);
        }
    }

private:
    // The limit must not be zero, so callers first make sure that there is something to choose
    // from.
    std::size_t below(std::size_t limit) { return _random() % limit; }

    /// Drops, repeats or moves an element of a list that has one.
    template <typename Element>
    void rearrange(std::vector<Element>& list) {
        const std::size_t index = below(list.size());
        // A copy, because after the erasure a reference would no longer lead to this element.
        const Element element = list[index];
        // Two separate coins: the first alone drops the element, the second alone repeats it, both
        // move it, and neither leaves the list as it was.
        if (oneIn(2)) {
            list.erase(list.begin() + index);
        }
        if (oneIn(2)) {
            // The added one allows for the end, and for a list that has just lost its only
            // element: `below(1)` is 0.
            list.insert(list.begin() + below(list.size() + 1), element);
        }
    }

    bool mutated(bool value) { return !value; }
    TypedObject mutated(const std::shared_ptr<TypedObject>& object) { return mutated(*object); }

    template <typename Number>
        requires std::is_arithmetic_v<Number>
    Number mutated(Number /*value*/) {
        using Limits = std::numeric_limits<Number>;
        // `lowest()`, since `min()` of a floating type is its smallest positive number. For whole
        // numbers `quiet_NaN()` is 0.
        const Number odd[] = {Limits::lowest(), Limits::max(), Limits::quiet_NaN(), -1, Number(_random())};
        // Ids and counts are small.
        return oneIn(2) ? Number(below(8)) : odd[below(std::size(odd))];
    }

    std::string mutated(std::string text) {
        constexpr std::size_t GROWTH = 32;
        const std::size_t size = text.size();
        // Room to grow: "abc" goes in as 3 bytes of a buffer of 35, and is then cut to the size
        // returned.
        text.resize(size + GROWTH);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    template <typename Element>
    std::vector<Element> mutated(std::vector<Element> list) {
        if (list.empty()) {
            list.emplace_back();
        } else if (oneIn(3)) {
            rearrange(list);
        } else {
            Element& element = list[below(list.size())];
            element = mutated(element);
        }
        return list;
    }

    /// Changes, renames or drops one entry.
    TypedObject mutated(const TypedObject& object) {
        if (object.entries().empty()) {
            return {{mutated(std::string()), mutated(0)}};
        }
        // Out of ten calls, on average eight change the chosen value, one renames its key and one
        // drops the entry.
        const auto chosen = std::next(object.entries().begin(), below(object.entries().size()));
        TypedObject result;
        for (const auto& [key, value] : object.entries()) {
            if (key != chosen->first) {
                result.put(key, value);
            } else if (!oneIn(5)) {
                // The overload follows the type held, so text stays text and a number keeps its
                // type.
                result.put(key, std::visit([&](const auto& held) { return TypedValue(this->mutated(held)); },
                                           value.variant()));
            } else if (oneIn(2)) {
                result.put(mutated(key), value);
            }
        }
        return result;
    }

    std::mt19937 _random;
};

// Stops at the first frame that is not complete. The bytes from there on are lost when the frames
// are encoded again.
std::vector<Frame> leadingFrames(std::string_view bytes) {
    std::vector<Frame> frames;
    for (DecodedFrame next; (next = decodeFrame(bytes, CLIENT_LIMITS)).status == DecodedFrame::Status::Complete;) {
        frames.push_back(next.frame);
        bytes.remove_prefix(next.size);
    }
    return frames;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    FramesMutator mutator(seed);
    std::vector<Frame> frames = leadingFrames({reinterpret_cast<const char*>(data), size});
    // The empty list has to be caught here, as `mutate` cannot choose from it.
    if (frames.empty() || mutator.oneIn(8)) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    mutator.mutate(frames);
    std::string bytes;
    for (const Frame& frame : frames) {
        bytes += encodeFrame(frame);
    }
    // A longer result is cut at `maxSize`, perhaps within a frame, which the fuzzer then feeds as
    // the last piece.
    return bytes.copy(reinterpret_cast<char*>(data), maxSize);
}

} // namespace brisvale::gameserver
