/*
 * Draws choices from a seeded generator, so that the same seed and the same calls lead to the same
 * choices.
 */
#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <iterator>

namespace brisvale::test {

/// Seeded choices.
class Dice final {
public:
    explicit Dice(std::uint64_t seed) : _random(seed) {}

    /// From 0 up to, but never, `limit`.
    double upTo(double limit) { return _random.next() * limit; }
    int below(std::size_t limit) { return toInt(upTo(static_cast<double>(limit))); }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    // `choices` must not be empty, and must outlive the reference returned.
    template <typename Range>
    const auto& pick(const Range& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }

private:
    SeededRandom _random;
};

} // namespace brisvale::test
