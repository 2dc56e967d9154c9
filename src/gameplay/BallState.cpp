#include "gameplay/BallState.h"

#include <random>

#include <fmt/format.h>

BallSpecialty BallState::Specialty() const {
    switch (BallId) {
        case ::BallId::Dynamite:
            return BallSpecialty::Dynamite;
        case ::BallId::Disco:
            return BallSpecialty::Disco;
        case ::BallId::Bomb:
            return BallSpecialty::Bomb;
        case ::BallId::Rainbow:
            return BallSpecialty::Rainbow;
        default:
            return BallSpecialty::None;
    }
}

std::string BallState::NewInstanceId() {
    // Its own generator, so that making balls never shifts the game's seeded draws.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    // Version 4, variant 1.
    const std::uint64_t low = (generator() & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, low >> 48, low & 0xffffffffffffULL);
}
