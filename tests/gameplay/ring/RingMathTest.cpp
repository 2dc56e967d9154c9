/*
 * Checks the ring's index and angle arithmetic with plain numbers, without building a scene.
 */
#include <gtest/gtest.h>

#include "gameplay/ring/RingMath.h"

// The remainder operator would give -1 for -7 and 3; a slot must be 2. A ring of size 0 gives 0
// instead of dividing by zero.
TEST(RingMath, WrapIsATrueModulo) {
    struct Case {
        int index, n, expected;
    } cases[] = {{0, 5, 0}, {5, 5, 0}, {-1, 5, 4}, {-6, 3, 0}, {-7, 3, 2}, {13, 5, 3}, {4, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(RingMath::Wrap(c.index, c.n), c.expected) << c.index << " mod " << c.n;
}

// A tie goes to the even neighbour, so 22.5 falls to 22 while 23.5 rises to 24.
TEST(RingMath, NearestTakesHalvesToEven) {
    EXPECT_EQ(RingMath::Nearest(22.5f), 22);
    EXPECT_EQ(RingMath::Nearest(23.5f), 24);
    EXPECT_EQ(RingMath::Nearest(25.714f), 26);
    EXPECT_EQ(RingMath::Nearest(-0.5f), 0);
}

TEST(RingMath, StepAndInsertionIndex) {
    struct Case {
        float angle;
        int n, step, index;
    } cases[] = {
        {340.0f, 14, 26, 14},  // after the last ball
        {334.0f, 14, 26, 13},  // the last ball's own angle goes before it
        {0.0f, 14, 26, 1},    {25.0f, 14, 26, 1}, {26.0f, 14, 26, 2},
        {100.0f, 16, 22, 5},  {90.0f, 0, 360, 1},  // an empty ring divides by nothing
    };
    for (const Case& c : cases) {
        // For 14 balls 360 / 14 = 25.7 rounds to 26, and 340 / 26 holds 13 whole steps, so the
        // index is 14.
        EXPECT_EQ(RingMath::Step(c.n), c.step) << c.n;
        EXPECT_EQ(RingMath::InsertionIndex(c.angle, c.n), c.index) << c.angle << " into " << c.n;
    }
}
