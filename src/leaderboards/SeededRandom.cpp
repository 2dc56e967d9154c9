/*
 * Fills a 55-entry table from the seed, then produces draws by subtracting table entries and
 * writing each result back. Sample scales a draw to a fraction and both Next overloads scale a
 * sample, so each call advances the same sequence by one and the order of calls matters.
 */
#include "leaderboards/SeededRandom.h"

#include <cstdlib>
#include <limits>

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;

// Signed 32-bit subtraction that wraps on overflow, as the generator's arithmetic is defined.
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The smallest int has no positive counterpart, so it is replaced before abs could overflow.
    const std::int32_t absolute = seed == std::numeric_limits<std::int32_t>::min() ? kMax : std::abs(seed);
    std::int32_t a = Minus(kSeed, absolute);
    _seedArray[55] = a;
    std::int32_t b = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        const int k = (21 * i) % 55;
        _seedArray[k] = b;
        b = Minus(a, b);
        if (b < 0) b += kMax;
        a = _seedArray[k];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            _seedArray[i] = Minus(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) _seedArray[i] += kMax;
        }
    }
}

std::int32_t SeededRandom::Draw() {
    if (++_next >= 56) _next = 1;
    if (++_nextPrevious >= 56) _nextPrevious = 1;
    std::int32_t result = Minus(_seedArray[_next], _seedArray[_nextPrevious]);
    // Keeps draws below kMax, so Sample never reaches 1.
    if (result == kMax) --result;
    if (result < 0) result += kMax;
    _seedArray[_next] = result;
    return result;
}

double SeededRandom::Sample() {
    return Draw() * (1.0 / kMax);
}

int SeededRandom::Next(int max) {
    return static_cast<int>(Sample() * max);
}

int SeededRandom::Next(int min, int max) {
    return static_cast<int>(Sample() * (static_cast<double>(max) - min)) + min;
}
