#pragma once

#include <cstdint>

namespace brisvale {

/// Where chance comes from. Not for keys: see `secureRandomBytes`.
class Random {
public:
    virtual ~Random() = default;

    /// A real number from 0 up to, but never, 1.
    virtual double next() = 0;
};

/// SplitMix64: the same seed gives the same numbers with every compiler and library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    double next() override;

    /// A seed from the operating system.
    static std::uint64_t freshSeed();

private:
    std::uint64_t _state;
};

} // namespace brisvale
