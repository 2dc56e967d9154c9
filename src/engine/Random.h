#pragma once

#include <cstdint>

namespace engine {

// A small portable generator (PCG32): the same seed gives the same draws on every toolchain,
// unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Reseed(seed); }

    void Reseed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();

    // The program-wide generator, seeded from the system at start; tests may reseed it.
    static Random& Shared();

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

}  // namespace engine
