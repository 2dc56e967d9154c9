#include <cstdint>
#include <sstream>

#include <benchmark/benchmark.h>

#include "gameplay/LevelInfoContainer.h"
#include "gameplay/bot/BotSession.h"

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
    for (auto _ : state) {
        for (const GameInfo& level : levels) {
            const BotLevelResult result = session.Play(level);
            ++played;
            won += result.won ? 1 : 0;
            unfinished += result.finished ? 0 : 1;
        }
    }
    state.counters["levels_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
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
