#pragma once

#include <array>
#include <cstdint>

// The seeded generator behind default names and avatars: a subtractive generator whose draws are
// fixed for a seed on every build, so a player id gives the same name and avatar on every device.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    // The seed of a player: the low 32 bits of the id, as a signed int.
    static std::int32_t SeedOf(std::int64_t playerId) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(playerId));
    }

    // A value in [0, 1).
    double Sample();
    // 0 to max - 1 (0 for max 0 or 1).
    int Next(int max);
    // min to max - 1.
    int Next(int min, int max);

private:
    std::int32_t Draw();

    std::array<std::int32_t, 56> _seedArray{};
    int _next = 0;
    int _nextPrevious = 21;
};
