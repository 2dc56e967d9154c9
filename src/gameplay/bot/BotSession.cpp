/*
 * Plays levels with a chosen bot and writes the results to the given stream. PlayRange looks each
 * id up in the level list and passes the record to Play, which builds a new engine, driver and
 * bot, prints a line and adds the result to the session's counters. PrintSummary reads those
 * counters, so it belongs after the games.
 */
#include "gameplay/bot/BotSession.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include <fmt/format.h>

#include "engine/HeadlessApp.h"
#include "engine/QuietLog.h"
#include "engine/Random.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/bot/GreedyBotPlayer.h"
#include "gameplay/bot/LevelBot.h"
#include "gameplay/bot/RandomBotPlayer.h"
#include "gameplay/level/LevelDriver.h"

// An unknown name leaves kind as the caller set it.
bool BotSession::ParseKind(const std::string& name, Kind& kind) {
    if (name == "random")
        kind = Kind::Random;
    else if (name == "greedy")
        kind = Kind::Greedy;
    else
        return false;
    return true;
}

BotLevelResult BotSession::Play(const GameInfo& level) {
    // The level's own seed, so its game is the same whichever levels run before it.
    const std::uint64_t seed = _seed * 1000003ULL + static_cast<std::uint64_t>(level.levelId);
    // With session seed 2, level 5 gets 2 * 1000003 + 5 = 2000011. The random bot's own generator
    // starts from the same number.
    engine::Random::Shared().Reseed(seed);
    // The report is the output: a game without navigation logs, for one, every refused continue offer.
    const engine::QuietLog quiet;
    // Locals are destroyed in reverse order: the bot goes before the player, driver and app it
    // refers to.
    engine::HeadlessApp app;
    LevelDriver driver(app);
    std::unique_ptr<BotPlayer> player;
    if (_kind == Kind::Random)
        player = std::make_unique<RandomBotPlayer>(seed);
    else
        player = std::make_unique<GreedyBotPlayer>();
    LevelBot bot(app, driver, *player);
    bot.SetThinkSeconds(_thinkSeconds);
    const BotLevelResult result = bot.Play(level);

    const char* outcome = result.stalled     ? "stalled"
                          : !result.finished ? "unfinished"
                          : result.won       ? "won"
                                             : "lost";
    _out << fmt::format("level {} {} throws {} seconds {:.1f}\n", result.levelId, outcome, result.throws,
                        result.seconds);
    // A stalled game has no outcome, so it is counted as unfinished here although its line says
    // stalled.
    if (!result.finished)
        ++_unfinished;
    else if (result.won)
        ++_won;
    else
        ++_lost;
    _throws += result.throws;
    _seconds += result.seconds;
    return result;
}

void BotSession::PlayRange(const LevelInfoContainer& levels, std::int32_t first, std::int32_t last) {
    for (std::int32_t id = first; id <= last; ++id) {
        const auto found = std::find_if(levels.begin(), levels.end(),
                                        [id](const GameInfo& level) { return level.levelId == id; });
        if (found == levels.end())
            ReportMissing(id);
        else
            Play(*found);
    }
}

void BotSession::ReportMissing(std::int32_t levelId) {
    ++_missing;
    _out << fmt::format("level {} missing\n", levelId);
}

void BotSession::PrintSummary() const {
    const int played = _won + _lost + _unfinished;
    // Missing levels are not part of played and leave the rate alone: 3 won, 1 lost and 1
    // unfinished give 60%. With nothing played the rate is 0 instead of a division by zero.
    const double rate = played > 0 ? 100.0 * _won / played : 0.0;
    _out << fmt::format(
        "played {} won {} lost {} unfinished {} missing {} win rate {:.0f}% throws {} seconds {:.1f}\n",
        played, _won, _lost, _unfinished, _missing, rate, _throws, _seconds);
}
