/*
 * Draws 32-bit values from a 64-bit state; the integer and float ranges are built on NextUInt, so
 * each draw moves the same sequence on.
 */
#include "engine/Random.h"

#include <random>

namespace engine {

void Random::Reseed(std::uint64_t seed) {
    _state = 0;
    // The increment must be odd for the state to run through its full period.
    _increment = (seed << 1u) | 1u;
    NextUInt();
    _state += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift below 32 when rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((-rotation) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw unbiased for spans that do not divide 2^32.
    const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    // With a span of 6, limit is 4: draws 0 to 3 are rejected, leaving a multiple of 6.
    std::uint32_t draw = NextUInt();
    while (draw < limit) draw = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Value() {
    // A float holds 24 bits exactly, and the largest draw divides to exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Random& Random::Shared() {
    static Random shared{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    return shared;
}

}  // namespace engine
