/*
 * Times how long the ring takes to settle after one throw, in a headless engine with nothing
 * drawn. One app and one driver serve the whole run, and each iteration restarts the same
 * hand-built level with the same random seed, so the work repeats. Level start-up runs with the
 * timer paused; the throw and the wait for the next ready state run with it on. A subscription
 * counts the matches to confirm that the full chain took place.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "gameplay/BallState.h"
#include "gameplay/GameInfo.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/ring/BallSortingController.h"

namespace {

BallState Ball(BallId id) {
    BallState ball;
    ball.BallId = id;
    ball.IdDefinition = BallIdDefinition::Specified;
    return ball;
}

// Eighteen balls, one short of defeat. A yellow thrown at slot 0 makes three yellows; each closing
// gap then meets three of one colour: blue, green, orange.
GameInfo ChainLevel() {
    using enum BallId;
    // The ring closes on itself. With the yellows gone, blue at slot 17 meets slots 2 and 3, then
    // green at 16 meets 4 and 5, then orange at 15 meets 6 and 7. Blue at 14 then faces yellow at
    // 8 and the chain ends: four matches, 12 of 19 balls gone.
    const BallId slots[] = {Yellow, Yellow, Blue,   Blue,   Green, Green, Orange, Orange, Yellow,
                            Green,  Blue,   Orange, Yellow, Green, Blue,  Orange, Green,  Blue};
    GameInfo info;
    info.LoseCondition = LoseConditionTypes::RemainingBalls;
    for (BallId id : slots) info.CurrentState.Balls.push_back(Ball(id));
    info.PlacedBallCount = static_cast<int>(info.CurrentState.Balls.size());
    info.CurrentState.PlacedBallCount = info.PlacedBallCount;
    info.CurrentState.CentralBalls = {Ball(Yellow), Ball(Green)};
    info.CurrentState.RemainingBalls = 100;
    QuestState open;
    open.QuestId = QuestId::MergeBalls;
    // A target far beyond one throw's twelve matched balls, so the quest stays open while the ring
    // resolves.
    open.Required = 1000;
    info.CurrentState.Quests = {open};
    return info;
}

// The ring's resolution of one thrown ball, from release to rest (animations, chain, refill), with
// nothing drawn.
void ThrowResolutionOnAFullRing(benchmark::State& state) {
    engine::HeadlessApp app;
    LevelDriver driver(app);
    const GameInfo level = ChainLevel();
    int matches = 0;
    engine::Subscription counting(BallSortingController::BallsMatched, [&](int, glm::vec3) { ++matches; });
    long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::Shared().Reseed(1);
        driver.StartLevel(level);
        driver.WaitUntilReady();
        // Reset after the level is ready, so that only matches set off by the throw count.
        matches = 0;
        const double start = app.GetClock().MonotonicSeconds();
        state.ResumeTiming();
        driver.Throw(0.0f);
        driver.WaitUntilReady();
        state.PauseTiming();
        seconds += app.GetClock().MonotonicSeconds() - start;
        // Simulated time divided by the frame length; the added half rounds to the nearest frame,
        // since the cast alone would turn 89.99 into 89.
        frames += static_cast<long>((app.GetClock().MonotonicSeconds() - start) / app.FrameSeconds() + 0.5);
        if (matches < 4) state.SkipWithError("the throw did not set off a chain of four steps");
        state.ResumeTiming();
    }
    // The count of the last iteration, while the two counters below are means over the iterations.
    state.counters["chain_steps"] = matches;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["simulated_s"] = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(ThrowResolutionOnAFullRing)->Unit(benchmark::kMillisecond);

}  // namespace
