/*
 * Does the integer and angle arithmetic for ring slots.
 */
#include "gameplay/ring/RingMath.h"

#include <algorithm>
#include <cmath>

int RingMath::Wrap(int index, int n) {
    if (n <= 0) return 0;
    const int wrapped = index % n;
    return wrapped < 0 ? wrapped + n : wrapped;
}

int RingMath::Nearest(float value) {
    return static_cast<int>(std::nearbyint(value));
}

int RingMath::Step(int n) {
    return std::max(1, Nearest(360.0f / static_cast<float>(std::max(n, 1))));
}

int RingMath::InsertionIndex(float angle, int n) {
    // With 8 balls a step is 45, so an angle of 100 gives 100 / 45 + 1 = 3.
    return std::max(0, Nearest(angle) / Step(n) + 1);
}
