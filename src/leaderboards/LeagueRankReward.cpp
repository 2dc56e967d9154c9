/*
 * Computes a rank's coins as the sum of two shares of the pot: one falls with 1/(rank + 23) and
 * weighs 3/7, the other with 1/(rank + 1) and weighs 4/7. Each is divided by an approximate
 * harmonic sum over the rewarded places, so all places together get about the whole pot before
 * rounding.
 */
#include "leaderboards/LeagueRankReward.h"

#include <cmath>
#include <cstdint>

namespace {
// The widths of these constants decide the last digit before the final rounding.
constexpr double kEulerA = 0.57721;
constexpr float kEulerB = 0.57721f;
constexpr float kHarmonic23 = 3.7342916f;
constexpr float kWeightA = 3.0f / 7.0f;
constexpr float kWeightB = 0.5714286f;

// The products of the harmonic approximation; 64-bit so that counts too large for the formula stay defined.
float HalfReciprocal(std::int64_t n) {
    return 1.0f / static_cast<float>(2 * n);
}
float TwelfthSquareReciprocal(std::int64_t n) {
    return 1.0f / static_cast<float>(12 * n * n);
}
}  // namespace

int LeagueRankReward::Coins(int rewardedPlayerCount, int totalReward, int rank) {
    if (rank < 1 || rank > rewardedPlayerCount) return 0;

    // For N places the weights run from 1/24 to 1/(N + 23) and add up to H(N + 23) - H(23).
    const std::int64_t n = static_cast<std::int64_t>(rewardedPlayerCount) + 23;
    const float logN = std::log(static_cast<float>(n));
    const double denominatorA = static_cast<double>(logN) + kEulerA + static_cast<double>(HalfReciprocal(n)) -
                                static_cast<double>(TwelfthSquareReciprocal(n)) -
                                static_cast<double>(kHarmonic23);
    const float weightA = 1.0f / static_cast<float>(static_cast<std::int64_t>(rank) + 23);
    const double shareA =
        static_cast<double>(weightA) / denominatorA * totalReward * static_cast<double>(kWeightA);

    // Here they run from 1/2 to 1/(N + 1) and add up to H(N + 1) - 1.
    const std::int64_t m = static_cast<std::int64_t>(rewardedPlayerCount) + 1;
    const float denominatorB =
        std::log(static_cast<float>(m)) + kEulerB + HalfReciprocal(m) - TwelfthSquareReciprocal(m) - 1.0f;
    const float weightB = 1.0f / static_cast<float>(static_cast<std::int64_t>(rank) + 1);
    const float shareB = weightB / denominatorB * static_cast<float>(totalReward) * kWeightB;

    const float sum = static_cast<float>(shareA + static_cast<double>(shareB));
    // Rounds to a whole coin, then to tens, with ties to even in the default rounding mode: 125.4
    // becomes 125, then 12.5, then 12, which pays 120.
    const float tens = std::nearbyint(std::nearbyint(sum) / 10.0f);
    return static_cast<int>(tens) * 10;
}
