#include "gameplay/BallState.h"

#include <cstdint>
#include <random>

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
    // A UUID's text, 8-4-4-4-12 digits; written by hand, as every ball made asks for one.
    std::string id(36, '-');
    const auto hex = [&id](std::size_t at, std::uint64_t value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value >>= 4) id[at + i] = "0123456789abcdef"[value & 0xf];
    };
    hex(0, high >> 32, 8);
    hex(9, (high >> 16) & 0xffff, 4);
    id[14] = '4';
    hex(15, high & 0xfff, 3);
    hex(19, low >> 48, 4);
    hex(24, low & 0xffffffffffffULL, 12);
    return id;
}
