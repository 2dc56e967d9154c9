/*
 * Plays one level through 150 throws at seeded random angles and starts it again whenever it ends.
 * Meanwhile one subscription compares ring and record by instance id at each refill, and another
 * adds up the matched balls. Mismatches are gathered as text and judged once at the end, together
 * with least counts that show there was enough to compare.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelRecords.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"

// A long seeded game of random throws: after every refill the ring and its record agree ball for ball.
TEST(LevelDriver, ALongRandomGameKeepsTheRingAndItsRecordInStep) {
    engine::HeadlessApp app;
    LevelDriver driver(app);
    engine::Random::Shared().Reseed(20261227);
    // The angles come from a generator of their own, so aiming takes no numbers from the shared
    // sequence.
    engine::Random aim(7);
    std::vector<BallState> ring;
    for (int i = 0; i < 14; ++i) ring.push_back(LevelRecords::Ball(BallId::Empty));
    // This marks all fourteen balls, so it must run before slots 0 to 3 are replaced by fixed
    // colours.
    for (BallState& ball : ring) ball.IdDefinition = BallIdDefinition::Random;
    ring[0] = LevelRecords::Ball(BallId::Yellow);
    ring[1] = LevelRecords::Ball(BallId::Green);
    ring[2] = LevelRecords::Ball(BallId::Blue);
    ring[3] = LevelRecords::Ball(BallId::Orange);
    const GameInfo level = LevelRecords::Moves(ring, {}, 1000, LevelRecords::OpenQuests(), 14);
    driver.StartLevel(level);

    int fills = 0;
    std::vector<std::string> faults;
    engine::Subscription checking(BallSpawnController::RingFilled, [&] {
        ++fills;
        const std::vector<BallBehaviour*> balls = driver.Ring();
        const std::vector<BallState>& records = driver.Info().CurrentState.Balls;
        // The loop below indexes both lists with one counter, so unequal sizes are noted and end
        // the check here.
        if (balls.size() != records.size()) {
            faults.push_back("fill " + std::to_string(fills) + ": " + std::to_string(balls.size()) +
                             " balls, " + std::to_string(records.size()) + " records");
            return;
        }
        for (std::size_t i = 0; i < balls.size(); ++i) {
            if (!balls[i] || balls[i]->State.InstanceId != records[i].InstanceId)
                faults.push_back("fill " + std::to_string(fills) + ": slot " + std::to_string(i));
        }
    });

    int exploded = 0;
    engine::Subscription matches(BallSortingController::BallsMatched,
                                 [&](int count, glm::vec3) { exploded += count; });

    int throws = 0;
    while (throws < 150) {
        ASSERT_TRUE(driver.WaitUntilReady()) << "after throw " << throws;
        // An overflow ends the level; play on in a new one.
        if (driver.Outcome())
            driver.StartLevel(level);
        else if (driver.Throw(aim.Range(0.0f, 360.0f)))
            ++throws;
    }
    EXPECT_GT(fills, 20);
    EXPECT_GT(exploded, 30) << "the game had matches and chains";
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}
