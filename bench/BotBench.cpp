#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>

#include <benchmark/benchmark.h>

#include "gameplay/LevelInfoContainer.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/bot/BotSession.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Every built-in level once per iteration, each in a fresh headless engine, played by the bot
// through the pointer as the command line's bot run does. Each game's time is split at its first
// throw: before it, the level's set-up (a fresh engine and scene, the level built and run until it
// takes a throw); after it, the throws and their resolutions, to the game's end and teardown.
void BotPlaysTheBuiltInLevels(benchmark::State& state, BotSession::Kind kind) {
    const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
    std::ostringstream lines;
    BotSession session(kind, static_cast<std::uint64_t>(state.range(0)), lines);
    std::optional<Clock::time_point> firstThrow;
    engine::Subscription throws(ThrowingBallBehaviour::BallThrown, [&firstThrow] {
        if (!firstThrow) firstThrow = Clock::now();
    });
    int played = 0, won = 0, unfinished = 0, thrown = 0;
    double setUpSeconds = 0, throwSeconds = 0;
    for (auto _ : state) {
        for (const GameInfo& level : levels) {
            firstThrow.reset();
            const Clock::time_point start = Clock::now();
            const BotLevelResult result = session.Play(level);
            const Clock::time_point end = Clock::now();
            setUpSeconds += Seconds(firstThrow.value_or(end) - start);
            throwSeconds += Seconds(end - firstThrow.value_or(end));
            ++played;
            won += result.won ? 1 : 0;
            unfinished += result.finished ? 0 : 1;
            thrown += result.throws;
        }
    }
    state.counters["levels_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["throws_per_s"] = benchmark::Counter(thrown, benchmark::Counter::kIsRate);
    state.counters["set_up_ms"] = played > 0 ? 1000.0 * setUpSeconds / played : 0.0;
    state.counters["throw_ms"] = thrown > 0 ? 1000.0 * throwSeconds / thrown : 0.0;
    state.counters["throws_per_level"] = played > 0 ? static_cast<double>(thrown) / played : 0.0;
    state.counters["won_share"] = played > 0 ? static_cast<double>(won) / played : 0.0;
    state.counters["unfinished"] = unfinished;
}
BENCHMARK_CAPTURE(BotPlaysTheBuiltInLevels, random, BotSession::Kind::Random)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BotPlaysTheBuiltInLevels, greedy, BotSession::Kind::Greedy)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
