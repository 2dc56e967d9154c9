#include <cstdint>
#include <sstream>

#include <benchmark/benchmark.h>

#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/bot/BotSession.h"
#include "gameplay/level/LevelDriver.h"

namespace {

// Every built-in level once per iteration, each in a fresh headless engine, played by the bot
// through the pointer as the command line's bot run does.
void BotPlaysTheBuiltInLevels(benchmark::State& state, BotSession::Kind kind) {
    const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
    std::ostringstream lines;
    BotSession session(kind, static_cast<std::uint64_t>(state.range(0)), lines);
    int played = 0;
    int won = 0;
    int unfinished = 0;
    int throws = 0;
    for (auto _ : state) {
        for (const GameInfo& level : levels) {
            const BotLevelResult result = session.Play(level);
            ++played;
            won += result.won ? 1 : 0;
            unfinished += result.finished ? 0 : 1;
            throws += result.throws;
        }
    }
    state.counters["levels_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["throws_per_s"] = benchmark::Counter(throws, benchmark::Counter::kIsRate);
    state.counters["throws_per_level"] = played > 0 ? static_cast<double>(throws) / played : 0.0;
    state.counters["won_share"] = played > 0 ? static_cast<double>(won) / played : 0.0;
    state.counters["unfinished"] = unfinished;
}
BENCHMARK_CAPTURE(BotPlaysTheBuiltInLevels, random, BotSession::Kind::Random)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BotPlaysTheBuiltInLevels, greedy, BotSession::Kind::Greedy)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// What a bot game costs before and after its throws: a fresh headless engine with the level's
// scene, the level started and run until it takes its first throw, then torn down. Each iteration
// takes the next built-in level.
void BotLevelSetUp(benchmark::State& state) {
    const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
    auto next = levels.begin();
    for (auto _ : state) {
        engine::Random::Shared().Reseed(static_cast<std::uint64_t>(next->levelId));
        engine::HeadlessApp app;
        LevelDriver driver(app);
        driver.StartLevel(*next);
        if (!driver.WaitUntilReady()) state.SkipWithError("a level never took its first throw");
        driver.EndLevel();
        if (++next == levels.end()) next = levels.begin();
    }
}
BENCHMARK(BotLevelSetUp)->Unit(benchmark::kMillisecond);

}  // namespace
