/*
 * Chooses a throw by trying the middle of each gap in the ring and keeping the angle with the best
 * score. ChooseAngle reads the ring, the centre ball and the sorting controller from the driver,
 * and Score rates one gap with the controller's own matching rules. Nothing is remembered between
 * throws.
 */
#include "gameplay/bot/GreedyBotPlayer.h"

#include "engine/GameObject.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/RingMath.h"

namespace {

constexpr int kMatchSize = 3;
constexpr int kMatchWorth = 1000;
constexpr int kRunWorth = 10;
constexpr int kUnmatchableNeighbourCost = 5;
constexpr int kSplitPairCost = 3;

}  // namespace

// A run of 3 scores 1000 + 3 * 10 = 1030, far above the 20 that a run of 2 can reach, so a match
// wins over the small costs below.
int GreedyBotPlayer::Score(const BallSortingController& sorting, const std::vector<BallBehaviour*>& ring,
                           const BallBehaviour& centre, int k) {
    const int n = static_cast<int>(ring.size());
    if (n == 0) return 0;
    const auto at = [&](int index) { return ring[RingMath::Wrap(index, n)]; };
    int run = 1;
    // Counts outwards from the gap: for k = 2 the left scan starts at ball 1, the right scan at
    // ball 2. Indices wrap, and the shared limit of n keeps a ball from being counted on both
    // sides.
    int left = 0;
    while (left < n && sorting.IsAMatch(&centre, at(k - 1 - left))) ++left;
    int right = 0;
    while (left + right < n && sorting.IsAMatch(&centre, at(k + right))) ++right;
    run += left + right;
    if (run >= kMatchSize) return kMatchWorth + run * kRunWorth;

    BallBehaviour* before = at(k - 1);
    BallBehaviour* after = at(k);
    int score = run * kRunWorth;
    if (!sorting.IsAMatchableBall(before)) score -= kUnmatchableNeighbourCost;
    if (!sorting.IsAMatchableBall(after)) score -= kUnmatchableNeighbourCost;
    // In a ring of one ball both neighbours are the same ball, which is no pair to split.
    if (n > 1 && sorting.IsAMatch(before, after)) score -= kSplitPairCost;
    return score;
}

float GreedyBotPlayer::ChooseAngle(const LevelDriver& driver) {
    const std::vector<BallBehaviour*> ring = driver.Ring();
    const BallBehaviour* centre = driver.CenterBall();
    const LevelBehaviour* level = driver.Level();
    const BallSortingController* sorting = level ? level->BallSortingController() : nullptr;
    const int n = static_cast<int>(ring.size());
    if (!centre || !sorting || n == 0) return 0.0f;

    // An angle in the middle of the gap before slot k enters there; k == n is the gap after the last ball.
    const int step = RingMath::Step(n);
    float bestAngle = 0.0f;
    int bestScore = 0;
    bool found = false;
    for (int k = 1; k <= n; ++k) {
        // With a step of 90 the gaps k = 1 to 4 are tried at 45, 135, 225 and 315 degrees.
        const float angle = static_cast<float>((k - 1) * step + step / 2);
        if (angle >= 360.0f) break;
        const int score = Score(*sorting, ring, *centre, k);
        // Only a strictly better score replaces the choice, so the first gap wins a tie.
        if (!found || score > bestScore) {
            found = true;
            bestScore = score;
            bestAngle = angle;
        }
    }
    return bestAngle;
}
