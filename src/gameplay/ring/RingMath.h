#pragma once

// The ring's index and aiming arithmetic.
class RingMath {
public:
    // index mod n in 0..n - 1 for any index, negative ones included; 0 for an empty ring.
    static int Wrap(int index, int n);
    // The nearest integer, a half going to the even one.
    static int Nearest(float value);
    // The rounded angle between two slots of a ring of n balls, never below 1; 360 for an empty ring.
    static int Step(int n);
    // Where a ball thrown at the angle enters a ring of n balls: n or more means after the last ball.
    static int InsertionIndex(float angle, int n);
};
