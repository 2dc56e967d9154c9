/*
 * Checks that a seeded generator repeats its sequence and that its draws stay within the asked
 * range.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"

TEST(Random, SameSeedGivesTheSameSequenceEverywhere) {
    // Pinned: seeded levels and bots depend on this sequence never changing.
    engine::Random random(42);
    EXPECT_EQ(random.NextUInt(), 1085446021u);
    engine::Random first(42), second(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(first.Range(0, 1000), second.Range(0, 1000));
    EXPECT_NE(engine::Random(43).NextUInt(), 1085446021u);
}

TEST(Random, RangesStayInBounds) {
    engine::Random random(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const int draw = random.Range(0, 5);
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 5);
        ++seen[draw];
        const float value = random.Range(-1.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
    }
    // 5000 draws over five values average 1000 each, so 850 leaves room for chance yet catches a
    // neglected value; the fixed seed keeps the result the same on every run.
    for (int count : seen) EXPECT_GT(count, 850);
    EXPECT_EQ(random.Range(3, 3), 3);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.Range(3, 1), 3);
}
