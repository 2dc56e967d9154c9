#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "gameplay/GameInfo.h"
#include "gameplay/bot/BotLevelResult.h"

class LevelInfoContainer;

// A run of bot games, one fresh headless engine per level so that a level's game depends only on
// the seed and its id; prints one line per level and a summary.
class BotSession {
public:
    enum class Kind { Random, Greedy };

    BotSession(Kind kind, std::uint64_t seed, std::ostream& out) : _kind(kind), _seed(seed), _out(out) {}

    // False for a name other than "random" or "greedy".
    static bool ParseKind(const std::string& name, Kind& kind);

    // Simulated seconds each bot waits before a throw (LevelBot::SetThinkSeconds); 0 by default.
    void SetThinkSeconds(double seconds) { _thinkSeconds = seconds; }
    BotLevelResult Play(const GameInfo& level);
    // Each id from first to last in order; the ids the list does not hold are reported missing.
    void PlayRange(const LevelInfoContainer& levels, std::int32_t first, std::int32_t last);
    void PrintSummary() const;

private:
    void ReportMissing(std::int32_t levelId);

    Kind _kind;
    std::uint64_t _seed;
    std::ostream& _out;
    double _thinkSeconds = 0.0;
    int _won = 0;
    int _lost = 0;
    int _unfinished = 0;
    int _missing = 0;
    int _throws = 0;
    double _seconds = 0.0;
};
