/*
 * Gives repeatable numbers from a 64-bit state, and seeds from `std::random_device`.
 */
#include "platform/core/Random.h"

#include <random>

namespace brisvale {

double SeededRandom::next() {
    _state += 0x9E3779B97F4A7C15U;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    bits ^= bits >> 31U;
    // The top 53 bits fit a double exactly, so the greatest result is 1 - 2^-53.
    return static_cast<double>(bits >> 11U) * 0x1p-53;
}

std::uint64_t SeededRandom::freshSeed() {
    std::random_device source;
    const std::uint64_t high = source();
    return (high << 32U) | source();
}

} // namespace brisvale
