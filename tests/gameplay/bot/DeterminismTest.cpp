// Pinned games: the greedy bot plays built-in levels from fixed seeds and the state after every
// throw is hashed, as a physics engine pins its state hash. Any change to a rule, the refill or the
// random stream shows up as a mismatch naming the level and the first throw whose state differs.
//
// To update the pins on purpose (the change is meant to change games): run
//   build/sanitize/tests/gameplay/gameplay_tests --gtest_filter='Determinism.*'
// replace each failing level's entry in kPins with the line its failure prints, and run clang-format.

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/QuietLog.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/bot/GreedyBotPlayer.h"
#include "gameplay/bot/LevelBot.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/score/ScoreController.h"

namespace {

// FNV-1a, 64 bits: the same value on every toolchain, unlike std::hash.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 0xcbf29ce484222325ULL) {
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

void DescribeBall(std::ostream& out, const BallState& ball) {
    out << static_cast<int>(ball.BallId) << '/' << static_cast<int>(ball.IdDefinition) << '/'
        << static_cast<int>(ball.Source);
    for (const Modifier& modifier : ball.Modifiers)
        out << (modifier.Active ? '+' : '-') << static_cast<int>(modifier.Id);
    out << ' ';
}

void DescribeBalls(std::ostream& out, const char* name, const std::vector<BallState>& balls) {
    out << name << '[';
    for (const BallState& ball : balls) DescribeBall(out, ball);
    out << "] ";
}

// The state the hash covers, as text: the ring on screen, the level record's centre and upcoming
// balls, quests and counters, the level score, the next draw of the shared random stream and the
// outcome. Instance ids are left out: they are fresh on every run.
std::string DescribeState(const LevelDriver& driver, const ScoreController& score, int throws,
                          std::optional<bool> outcome) {
    std::ostringstream out;
    out << "after " << throws << " throws: ring[";
    for (const BallBehaviour* ball : driver.Ring()) DescribeBall(out, ball->State);
    out << "] centre[";
    if (const BallBehaviour* centre = driver.CenterBall()) DescribeBall(out, centre->State);
    out << "] ";
    const GameState& state = driver.Info().CurrentState;
    DescribeBalls(out, "record", state.Balls);
    DescribeBalls(out, "central", state.CentralBalls);
    DescribeBalls(out, "upcoming", state.UpcomingBalls);
    out << "quests[";
    for (const QuestState& quest : state.Quests)
        out << static_cast<int>(quest.QuestId) << ':' << quest.Current << '/' << quest.Required << ' ';
    out << "] placed " << state.PlacedBallCount << " thrown " << state.ThrownBallCount << " remaining "
        << state.RemainingBalls << " seconds " << state.TimeInSeconds;
    out << fmt::format(" score {}e{}", score.LevelScore().Prefix(), score.LevelScore().Power());
    engine::Random probe = engine::Random::Shared();
    out << " random " << probe.NextUInt();
    out << " outcome " << (!outcome ? "none" : *outcome ? "won" : "lost");
    return out.str();
}

// The greedy bot, recording the state each time the level settles: before the first throw, before
// each later one (the state the previous throw left) and when the level ends.
class RecordingPlayer : public BotPlayer {
public:
    RecordingPlayer(const LevelDriver& driver, const ScoreController& score)
        : _driver(driver), _score(score) {}

    float ChooseAngle(const LevelDriver& driver) override {
        // A refused throw asks again on the same state; record it once.
        if (_recordedThrows != _thrown) Record({});
        return _greedy.ChooseAngle(driver);
    }

    std::vector<std::string> states;

private:
    void Record(std::optional<bool> outcome) {
        states.push_back(DescribeState(_driver, _score, _thrown, outcome));
        _recordedThrows = _thrown;
    }

    const LevelDriver& _driver;
    const ScoreController& _score;
    GreedyBotPlayer _greedy;
    int _thrown = 0;
    int _recordedThrows = -1;
    engine::Subscription _throws{ThrowingBallBehaviour::BallThrown, [this] { ++_thrown; }};
    engine::Subscription _end{LevelBehaviour::GameOver, [this](bool won) { Record(won); }};
};

struct Game {
    std::string outcome;
    int throws = 0;
    std::vector<std::string> states;
};

Game PlayPinnedGame(const GameInfo& level, std::uint64_t seed) {
    engine::Random::Shared().Reseed(seed);
    const engine::QuietLog quiet;
    engine::HeadlessApp app;
    LevelDriver driver(app);
    const ScoreController& score = app.GetScene().CreateObject("Score").AddComponent<ScoreController>();
    RecordingPlayer player(driver, score);
    const BotLevelResult result = LevelBot(app, driver, player).Play(level);
    return {!result.finished ? "unfinished" : result.won ? "won" : "lost", result.throws, player.states};
}

// A short hash per state, enough to name the first state that differs, and one full hash of the whole
// game, which nothing changes unseen.
struct Hashes {
    std::string perState;
    std::uint64_t whole = 0;
};

Hashes HashGame(const Game& game) {
    Hashes hashes;
    std::uint64_t chain = Fnv1a(game.outcome + " " + std::to_string(game.throws));
    for (const std::string& state : game.states) {
        if (!hashes.perState.empty()) hashes.perState += ' ';
        hashes.perState += fmt::format("{:04x}", Fnv1a(state) & 0xffff);
        chain = Fnv1a(state, chain);
    }
    hashes.whole = chain;
    return hashes;
}

struct Pin {
    std::int32_t levelId;
    std::uint64_t seed;
    const char* outcome;
    int throws;
    // One short hash per state, the first taken before the first throw.
    const char* perState;
    std::uint64_t whole;
};

// A level of each theme, won and lost: first steps, colours, a countdown, ice, locks, a disco, a
// dynamite, mixed and a hard ring.
constexpr Pin kPins[] = {
    {3, 1, "won", 5, "22d2 0370 21ab 783b 5f99 7b67", 0x2e92f4a801a96d4cULL},
    {9, 3, "lost", 20,
     "41c8 55e8 c4cb 5096 f156 a6d6 4d6a e5c9 8f1d d24f 1cb6 93e5 9cc0 5184 7277 1019 aa64 9e9f f39f d9be "
     "b436",
     0x3f64e586eb8595c1ULL},
    {17, 3, "won", 12, "3482 172c 7215 c754 cdd6 4b2c 8d9c e10f 8cc9 fe66 7d00 e8ec 39df",
     0x481a9e4044d0d2d3ULL},
    {26, 4, "won", 24,
     "9d4b 42da e5d8 b443 a0f2 a714 0d75 29b3 96b0 0dc3 877a 0454 7796 5f70 2f67 8254 1a88 6e2d 691f 4eeb "
     "43b4 e19c 2fcf cafd adb0",
     0xaf1d94a30a84de0fULL},
    {33, 5, "won", 18,
     "09d1 cf94 08fc a934 54ea 6352 dcf2 c859 063e ace3 7d3c f342 8f35 3191 79f0 185f 0423 81e3 9b0d",
     0xfeb09d229387bdc0ULL},
    {47, 6, "won", 17,
     "9e0e 0c28 9641 f544 c1c9 f8b5 d7ce 6ea9 c3f9 d95f a77c a2b4 fa66 5978 c9e5 d8f5 b220 20e8",
     0xd553f6b76b7fddedULL},
    {50, 7, "won", 19,
     "48f5 c949 d4d6 9699 96be c9e7 9ad3 4db5 dccd 0e96 6856 69bb b756 b019 dfd3 3853 832e 070d ed33 78cb",
     0x39667bb11980f213ULL},
    {64, 8, "won", 21,
     "6217 8d9d 8b78 6241 160b 23d9 65bb a4bf 0145 5a60 c020 6a15 c711 f675 8c55 1c5f d7a9 33c6 8bb9 1c20 "
     "a8c7 34d0",
     0x8fd5308503ae25e8ULL},
    {80, 9, "won", 11, "25d8 50f0 bce0 86ca bfc1 14a5 eb37 4421 4dad 37ef 4a36 8ea3", 0x0249f75501f49f7cULL},
};

std::string PinLine(const Pin& pin, const Game& game, const Hashes& hashes) {
    return fmt::format("{{{}, {}, \"{}\", {}, \"{}\", 0x{:016x}ULL}},", pin.levelId, pin.seed, game.outcome,
                       game.throws, hashes.perState, hashes.whole);
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Where the played game first parts from the pinned one.
std::string FirstDifference(const Pin& pin, const Game& game, const Hashes& hashes) {
    const std::vector<std::string> pinned = Split(pin.perState);
    const std::vector<std::string> played = Split(hashes.perState);
    std::size_t index = 0;
    while (index < pinned.size() && index < played.size() && pinned[index] == played[index]) ++index;
    if (index < played.size()) return fmt::format("at state {}, {}", index, game.states[index]);
    if (index < pinned.size()) return fmt::format("at state {}: the pinned game had more", index);
    return "in a state whose short hash agrees";
}

}  // namespace

TEST(Determinism, PinnedGamesOfBuiltInLevelsPlayTheSame) {
    const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
    for (const Pin& pin : kPins) {
        const GameInfo* level = nullptr;
        for (const GameInfo& candidate : levels)
            if (candidate.levelId == pin.levelId) level = &candidate;
        ASSERT_NE(level, nullptr) << "no built-in level " << pin.levelId;

        const Game game = PlayPinnedGame(*level, pin.seed);
        const Hashes hashes = HashGame(game);
        if (hashes.whole == pin.whole && game.outcome == pin.outcome && game.throws == pin.throws) continue;

        ADD_FAILURE() << "level " << pin.levelId << " seed " << pin.seed << " (pinned " << pin.outcome
                      << " in " << pin.throws << " throws, now " << game.outcome << " in " << game.throws
                      << ") first differs " << FirstDifference(pin, game, hashes)
                      << "\nnew pin: " << PinLine(pin, game, hashes);
    }
}
