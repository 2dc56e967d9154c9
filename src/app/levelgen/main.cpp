// ringballs-levelgen: makes the built-in level list and reports the greedy bot's win rate per level.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/IntegerText.h"
#include "gameplay/levelgen/LevelGenerator.h"
#include "gameplay/levelgen/LevelListWriter.h"
#include "gameplay/levelgen/LevelPlanner.h"
#include "platform/AppInfo.h"

namespace {

// Plain text that repeats values held elsewhere: the level range, the default of Options::runs and
// the held-out seeds. A change to any of those has to be made here as well.
constexpr const char* kUsage =
    "usage: ringballs-levelgen --seed S --out FILE [--runs N]\n"
    "  writes the built-in levels 1-87 made from seed S to FILE, tuned so that the greedy bot wins\n"
    "  each one in about half to four fifths of N seeded games (default 10), and reports each one's\n"
    "  win rate on the held-out seeds 11-20; FILE stays as it was when a level stays under the floor\n";

// Seeds the tuner never sees, for a rough check of each level's win rate.
constexpr int kHeldOutFirst = 11;
constexpr int kHeldOutLast = 20;

struct Options {
    std::uint64_t seed = 0;
    // Tells a given seed of 0, which is valid, from no seed at all.
    bool hasSeed = false;
    std::string out;
    int runs = 10;
    bool help = false;
};

// Fills options from the arguments after the program's name and stops at the first error. A
// repeated flag overrides the earlier one, so "--seed 5 --seed 7" gives 7.
bool Parse(const std::vector<std::string_view>& args, Options& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view flag = args[i];
        if (flag == "--help" || flag == "-h") {
            // Returns at once, before the required options are checked, so seed and out may be
            // unset; the caller must test help before using them.
            options.help = true;
            return true;
        }
        // Every flag but help takes a value, so this also catches an unknown flag in last place,
        // which is reported as lacking a value.
        if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", flag);
            return false;
        }
        const std::string_view value = args[++i];
        if (flag == "--seed") {
            // The value is read as a signed 32-bit number, so seeds run from 0 to 2147483647
            // although the field is wider.
            const std::optional<std::int32_t> seed = ParseInt32(value);
            options.hasSeed = seed && *seed >= 0;
            if (options.hasSeed)
                options.seed = static_cast<std::uint64_t>(*seed);
            else
                error = fmt::format("--seed: \"{}\" is not a whole number from 0 up", value);
        } else if (flag == "--out") {
            options.out = value;
        } else if (flag == "--runs") {
            const std::optional<std::int32_t> runs = ParseInt32(value);
            if (runs && *runs >= 1)
                options.runs = *runs;
            else
                error = fmt::format("--runs: \"{}\" is not a number of games from 1 up", value);
        } else {
            error = fmt::format("unknown option {}", flag);
        }
        if (!error.empty()) return false;
    }
    if (!options.hasSeed || options.out.empty()) error = "--seed and --out are required";
    return error.empty();
}

// Returns the exit code: 0 once the new list is in place, 1 when a file cannot be written or a
// level stays under the floor. Exceptions from the generator pass on to main after the part file
// is removed.
int Generate(const Options& options) {
    // Written beside the list and moved over it at the end: a bad path fails before the games are
    // played, and an interrupted or failed run leaves the old list whole.
    const std::string part = options.out + ".part";
    // Binary mode keeps line ends the same on every platform, and truncation discards a part file
    // left by an interrupted run.
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "ringballs-levelgen: cannot write \"%s\"\n", part.c_str());
        return 1;
    }
    std::puts("| id | theme | lose condition | budget | win rate | held-out win rate |");
    std::puts("|---|---|---|---|---|---|");
    double heldOutTotal = 0.0;
    // Starts at the highest possible rate, so the first level always replaces it.
    double heldOutLowest = 1.0;
    const LevelGenerator generator(options.seed, options.runs);
    std::vector<TunedLevel> tuned;
    try {
        // The callback gets a finished level and prints its row, so progress shows during a long
        // run. The held-out totals are gathered here because the rates are not kept in the
        // returned levels.
        tuned = generator.Generate(1, LevelPlanner::kLevelCount, [&](const TunedLevel& level) {
            const bool countdown = level.plan.IsCountdown();
            const double heldOut = LevelTuner::WinRate(level.level, kHeldOutFirst, kHeldOutLast);
            heldOutTotal += heldOut;
            heldOutLowest = std::min(heldOutLowest, heldOut);
            fmt::print("| {} | {} | {} | {} {} | {:.0f}% | {:.0f}% |\n", level.plan.levelId,
                       LevelThemeName(level.plan.theme), countdown ? "countdown" : "moves", level.plan.budget,
                       countdown ? "s" : "moves", 100.0 * level.winRate, 100.0 * heldOut);
            // Without this, rows sent to a pipe or file would sit in the buffer.
            std::fflush(stdout);
        });
    } catch (...) {
        // Closed before removal, since Windows does not delete a file that is still open this way.
        file.close();
        std::filesystem::remove(part);
        throw;
    }

    std::vector<GameInfo> levels;
    double total = 0.0;
    // Points into tuned, which must not change until the summary is printed. The strict comparison
    // below keeps the earliest level when two tie.
    const TunedLevel* lowest = nullptr;
    std::vector<std::int32_t> underFloor;
    for (const TunedLevel& level : tuned) {
        levels.push_back(level.level);
        total += level.winRate;
        if (!lowest || level.winRate < lowest->winRate) lowest = &level;
        // Only the tuned rate decides whether the list is accepted; the held-out rate is reported
        // and never rejects a level.
        if (level.winRate < LevelTuner::kFloor) underFloor.push_back(level.plan.levelId);
    }
    if (!underFloor.empty()) {
        file.close();
        std::filesystem::remove(part);
        fmt::print(stderr, "ringballs-levelgen: level(s) {} stay under {:.0f}%; \"{}\" left as it was\n",
                   fmt::join(underFloor, ", "), 100.0 * LevelTuner::kFloor, options.out);
        return 1;
    }
    file << LevelListWriter::Write(levels);
    // Closing flushes the last data, so the stream's state is tested only afterwards. A write that
    // failed, for instance on a full disk, then prevents the rename and the old list stays.
    file.close();
    std::error_code renamed;
    if (file) std::filesystem::rename(part, options.out, renamed);
    if (!file || renamed) {
        std::fprintf(stderr, "ringballs-levelgen: cannot write \"%s\"\n", options.out.c_str());
        return 1;
    }
    const double count = static_cast<double>(tuned.size());
    // The "0 under" can be fixed text because any level under the floor has already ended the
    // function.
    fmt::print(
        "\n{} levels, seed {}, {} runs each: mean win rate {:.0f}%, lowest {:.0f}% (level {}), 0 under "
        "{:.0f}%; held-out seeds {}-{}: mean {:.0f}%, lowest {:.0f}%; written to {}\n",
        levels.size(), options.seed, options.runs, 100.0 * total / count,
        lowest ? 100.0 * lowest->winRate : 0.0, lowest ? lowest->plan.levelId : 0, 100.0 * LevelTuner::kFloor,
        kHeldOutFirst, kHeldOutLast, 100.0 * heldOutTotal / count, 100.0 * heldOutLowest, options.out);
    return 0;
}

}  // namespace

// Exit codes: 2 for a bad command line, with the usage on the error stream; 1 for a failed run; 0
// for success or help, which prints the usage to standard output.
int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!Parse(std::vector<std::string_view>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "ringballs-levelgen: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
    try {
        return Generate(options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "ringballs-levelgen: generation failed, \"%s\" left as it was: %s\n",
                     options.out.c_str(), failure.what());
        return 1;
    }
}
