#pragma once

#include <cstdint>

// The ball sets; each name is its set's resource folder.
enum class BallSetID : std::int32_t {
    Colored = 0,
    Emoji = 1,
    Animal = 2,
    Transport = 3,
    Gems = 4,
    Dessert = 5,
    Donut = 6,
    Cupcake = 7,
    Fruit = 8,
    FruitFace = 9,
    Shield = 10,
    FarmAnimals = 11,
    Mixed = 12,
    SportBalls = 13,
    Hat = 14
};

inline constexpr int kBallSetCount = 15;

// Whether the number names one of the sets.
constexpr bool IsBallSet(int value) {
    return value >= 0 && value < kBallSetCount;
}
