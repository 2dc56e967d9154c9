// Feeds seeded mutations of the built-in level records to every loader of level text (the level
// list, one level's text, a level file) and plays what a loader takes for a few throws with a random
// bot. Fails on an exception other than a refusal, a refusal that is not one line, a routine ended
// by an exception, or a level that stops taking throws without ending; a crash or a sanitizer report
// ends the process. One mutation replays alone with the seed and "--count 1" that a failure prints.
//
//   level_record_fuzz [--count N] [--seed S] [--throws T]

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "LevelRecordMutator.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "gameplay/GameInfo.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/bot/LevelBot.h"
#include "gameplay/bot/LevelFile.h"
#include "gameplay/bot/RandomBotPlayer.h"
#include "gameplay/level/LevelDriver.h"
#include "support/LogCapture.h"

namespace {

// The mutation under way, for a process that dies in it (lock-free, so a signal handler may read it).
std::atomic<unsigned long long> gCurrentSeed{0};

// Also from a sanitizer's death, which may end the process without a signal.
extern "C" void ReportCurrentSeed() {
    char line[96];
    const int length = std::snprintf(line, sizeof line, "died in the mutation of --seed %llu --count 1\n",
                                     gCurrentSeed.load());
    if (length > 0 && ::write(2, line, static_cast<std::size_t>(length)) < 0) std::_Exit(1);
}

extern "C" void OnFatalSignal(int signal) {
    ReportCurrentSeed();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

struct Options {
    long count = 300;
    std::uint64_t seed = 20261227;
    int throws = 4;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[i + 1], &end, 10);
        if (*end != '\0') return false;
        if (name == "--count")
            options.count = static_cast<long>(value);
        else if (name == "--seed")
            options.seed = value;
        else if (name == "--throws")
            options.throws = static_cast<int>(value);
        else
            return false;
    }
    return argc % 2 == 1;
}

enum class Loader { LevelList, LevelText, LevelFile };

// The level as the loader reads it; throws std::invalid_argument for a refusal.
GameInfo Load(Loader loader, const std::string& text, const std::filesystem::path& file) {
    switch (loader) {
        case Loader::LevelList: {
            const LevelInfoContainer list = LevelInfoContainer::FromJson("{\"Levels\":[" + text + "]}");
            // A text cut before its first level.
            if (list.Count() == 0) throw std::invalid_argument("the list holds no level");
            return list[0];
        }
        case Loader::LevelText: {
            GameInfo level;
            level.FromJson(text);
            return level;
        }
        case Loader::LevelFile:
            std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
            return LevelFile::Read(file);
    }
    throw std::logic_error("unknown loader");
}

class Fuzz {
public:
    explicit Fuzz(const Options& options) : _options(options) {
        for (const GameInfo& level : LevelInfoContainer::LoadAsset()) _records.push_back(level);
        _file = std::filesystem::temp_directory_path() /
                ("ringballs-level-fuzz-" + std::to_string(::getpid()) + ".json");
    }
    ~Fuzz() {
        std::error_code ignored;
        std::filesystem::remove(_file, ignored);
    }

    int Run() {
        for (long i = 0; i < _options.count; ++i) Mutation(_options.seed + static_cast<std::uint64_t>(i));
        std::printf("mutations %ld refused %d played %d won %d throws %d failures %d\n", _options.count,
                    _refused, _played, _won, _throws, _failures);
        return _failures == 0 ? 0 : 1;
    }

private:
    void Mutation(std::uint64_t seed) {
        gCurrentSeed = seed;
        LevelRecordMutator mutator(seed);
        const GameInfo& base = _records[mutator.Pick(_records.size())];
        const std::string text = mutator.Mutate(nlohmann::ordered_json(base));
        const auto loader = static_cast<Loader>(seed % 3);
        std::optional<GameInfo> level;
        try {
            level = Load(loader, text, _file);
        } catch (const std::invalid_argument& refusal) {
            ++_refused;
            const std::string message = refusal.what();
            if (message.empty() || message.find('\n') != std::string::npos)
                Fail(seed, text, "the refusal is not one line: " + message);
            return;
        } catch (const std::exception& error) {
            Fail(seed, text, std::string("the loader let an exception escape: ") + error.what());
            return;
        }
        Play(seed, text, std::move(*level));
    }

    void Play(std::uint64_t seed, const std::string& text, GameInfo level) {
        engine::Random::Shared().Reseed(seed);
        test::LogCapture log;
        try {
            engine::HeadlessApp app;
            LevelDriver driver(app);
            RandomBotPlayer player(seed);
            LevelBot bot(app, driver, player);
            bot.SetMaxThrows(_options.throws);
            const BotLevelResult result = bot.Play(std::move(level));
            ++_played;
            _throws += result.throws;
            if (result.stalled) Fail(seed, text, "the level stopped taking throws without ending");
            // The win bonus ran with whatever the mutations left.
            if (result.finished && result.won) ++_won;
        } catch (const std::exception& error) {
            Fail(seed, text, std::string("playing let an exception escape: ") + error.what());
        }
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.channel == engine::LogChannel::Exception) Fail(seed, text, "logged: " + entry.text);
    }

    void Fail(std::uint64_t seed, const std::string& text, const std::string& what) {
        ++_failures;
        std::fprintf(stderr, "FAILED (--seed %llu --count 1): %s\n  level: %.4000s\n",
                     static_cast<unsigned long long>(seed), what.c_str(), text.c_str());
    }

    Options _options;
    std::vector<GameInfo> _records;
    std::filesystem::path _file;
    int _refused = 0;
    int _played = 0;
    int _won = 0;
    int _throws = 0;
    int _failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: level_record_fuzz [--count N] [--seed S] [--throws T]\n");
        return 2;
    }
    // A sanitizer report aborts; a release build's crash is a fault signal.
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE}) std::signal(signal, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(ReportCurrentSeed);
#endif
    try {
        return Fuzz(options).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "level_record_fuzz: %s\n", error.what());
        return 1;
    }
}
