// ringballs-levelgen: makes the built-in level list and reports the greedy bot's win rate per level.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "gameplay/levelgen/LevelGenerator.h"
#include "gameplay/levelgen/LevelListWriter.h"
#include "gameplay/levelgen/LevelPlanner.h"
#include "platform/AppInfo.h"

namespace {

constexpr const char* kUsage =
    "usage: ringballs-levelgen --seed S --out FILE [--runs N]\n"
    "  writes the built-in levels 1-87 made from seed S to FILE, tuned so that the greedy bot wins\n"
    "  each one in about half to four fifths of N seeded games (default 10)\n";

struct Options {
    std::uint64_t seed = 0;
    bool hasSeed = false;
    std::string out;
    int runs = 10;
};

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool Parse(const std::vector<std::string_view>& args, Options& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view flag = args[i];
        if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", flag);
            return false;
        }
        const std::string_view value = args[++i];
        if (flag == "--seed") {
            options.hasSeed = ParseNumber(value, options.seed);
            if (!options.hasSeed) error = fmt::format("--seed: \"{}\" is not a whole number", value);
        } else if (flag == "--out") {
            options.out = value;
        } else if (flag == "--runs") {
            if (!ParseNumber(value, options.runs) || options.runs < 1)
                error = fmt::format("--runs: \"{}\" is not a number of games from 1 up", value);
        } else {
            error = fmt::format("unknown option {}", flag);
        }
        if (!error.empty()) return false;
    }
    if (!options.hasSeed || options.out.empty()) error = "--seed and --out are required";
    return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!Parse(std::vector<std::string_view>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "ringballs-levelgen: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
    // Written beside the list and moved over it at the end: a bad path fails before the games are
    // played, and an interrupted run leaves the old list whole.
    const std::string part = options.out + ".part";
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "ringballs-levelgen: cannot write \"%s\"\n", part.c_str());
        return 1;
    }
    std::puts("| id | theme | lose condition | budget | win rate |");
    std::puts("|---|---|---|---|---|");
    const LevelGenerator generator(options.seed, options.runs);
    const std::vector<TunedLevel> tuned =
        generator.Generate(1, LevelPlanner::kLevelCount, [&](const TunedLevel& level) {
            const bool countdown = level.plan.IsCountdown();
            fmt::print("| {} | {} | {} | {} {} | {:.0f}% |\n", level.plan.levelId,
                       LevelThemeName(level.plan.theme), countdown ? "countdown" : "moves", level.plan.budget,
                       countdown ? "s" : "moves", 100.0 * level.winRate);
            std::fflush(stdout);
        });

    std::vector<GameInfo> levels;
    double total = 0.0;
    const TunedLevel* lowest = nullptr;
    int underFloor = 0;
    for (const TunedLevel& level : tuned) {
        levels.push_back(level.level);
        total += level.winRate;
        if (!lowest || level.winRate < lowest->winRate) lowest = &level;
        if (level.winRate < LevelTuner::kFloor) ++underFloor;
    }
    file << LevelListWriter::Write(levels);
    file.close();
    std::error_code renamed;
    if (file) std::filesystem::rename(part, options.out, renamed);
    if (!file || renamed) {
        std::fprintf(stderr, "ringballs-levelgen: cannot write \"%s\"\n", options.out.c_str());
        return 1;
    }
    fmt::print(
        "\n{} levels, seed {}, {} runs each: mean win rate {:.0f}%, lowest {:.0f}% (level {}), {} under "
        "{:.0f}%; written to {}\n",
        levels.size(), options.seed, options.runs, 100.0 * total / tuned.size(),
        lowest ? 100.0 * lowest->winRate : 0.0, lowest ? lowest->plan.levelId : 0, underFloor,
        100.0 * LevelTuner::kFloor, options.out);
    return 0;
}
