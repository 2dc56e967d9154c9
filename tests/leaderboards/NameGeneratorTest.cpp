/*
 * Pins the names made from given seeds, the raw draws of the seeded generator, the length of the
 * names and the way a player id becomes a seed.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "leaderboards/NameGenerator.h"
#include "leaderboards/SeededRandom.h"

namespace {

TEST(NameGenerator, SeededNamesRepeatOnEveryBuild) {
    struct Case {
        int seed;
        const char* name;
    };
    // Seeds 1 and -1 give the same name, since the sign of the seed is dropped.
    const Case cases[] = {
        {0, "FighterTermite"},
        {1, "GooseLeader48"},
        {-1, "GooseLeader48"},
        {42, "BeeMandrill"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameGenerator::GenerateName(17, c.seed), c.name) << c.seed;
}

TEST(NameGenerator, TheGeneratorDrawsAsSeeded) {
    SeededRandom seedZero(0);
    // Both draws come from one generator, so their order is part of the expected values.
    EXPECT_EQ(seedZero.Next(7), 5);
    EXPECT_EQ(seedZero.Next(93), 76);
    // The smallest int seeds like the largest, since its absolute value does not fit.
    SeededRandom smallest(std::numeric_limits<int>::min());
    SeededRandom largest(std::numeric_limits<int>::max());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(smallest.Next(1000), largest.Next(1000));
}

TEST(NameGenerator, NamesStayBelowTheLimit) {
    // The limit of 17 is exclusive: names have at most 16 characters.
    for (int seed = -2000; seed < 2000; ++seed) {
        const std::string name = NameGenerator::GenerateName(17, seed);
        ASSERT_LE(name.size(), 16u) << seed << " " << name;
        ASSERT_GE(name.size(), 6u) << seed << " " << name;
    }
}

TEST(NameGenerator, ThePlayerSeedIsTheLowHalfOfTheId) {
    // Cutting to 32 bits removes 2^32 and leaves 7. With all 32 low bits set, the signed result is
    // -1.
    EXPECT_EQ(SeededRandom::SeedOf((std::int64_t{1} << 32) + 7), 7);
    EXPECT_EQ(SeededRandom::SeedOf(0xFFFFFFFFLL), -1);
}

}  // namespace
