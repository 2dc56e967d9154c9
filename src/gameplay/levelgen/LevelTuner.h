#pragma once

#include <cstdint>
#include <functional>

#include "gameplay/GameInfo.h"
#include "gameplay/levelgen/TunedLevel.h"

// Sets a level's budget (and, when the budget alone cannot do it, its quest counts) by letting the
// greedy bot play it over seeds 1..runs, until its win rate sits in the level's target window.
class LevelTuner {
public:
    // The least win rate a built-in level may have.
    static constexpr double kFloor = 0.3;
    // A countdown level is played at a person's pace: the bot thinks this long before each throw.
    static constexpr double kThinkSeconds = 2.5;

    using WinRateFunction = std::function<double(const GameInfo&)>;

    explicit LevelTuner(int runs);
    // Tunes against the given win rate in place of the bot's games.
    explicit LevelTuner(WinRateFunction winRate) : _winRate(std::move(winRate)) {}

    TunedLevel Tune(LevelPlan plan, std::uint64_t layoutSeed) const;
    // The greedy bot's share of won games over seeds first..last, seeded as BotSession seeds them;
    // a countdown level is played with the think time.
    static double WinRate(const GameInfo& level, int firstSeed, int lastSeed);
    static double WinRate(const GameInfo& level, int runs) { return WinRate(level, 1, runs); }

private:
    struct Window {
        double low;
        double high;
    };
    static Window TargetFor(const LevelPlan& plan);
    // A budget step: about an eighth of the budget, at least two moves or ten seconds.
    static int Step(const LevelPlan& plan);
    // The least budget: a fair number of moves or seconds, and enough for the quests at a person's pace.
    static int LeastBudget(const LevelPlan& plan);
    // Raises the largest merge count by a half, no further than the budget's pace allows; false when
    // no merge quest can be raised.
    static bool HardenQuests(LevelPlan& plan);
    // Lowers the largest quest count by about a fifth; false when every count is at its least.
    static bool EaseQuests(LevelPlan& plan);
    // Whether a is the tighter level: fewer moves or seconds, then larger quests.
    static bool Tighter(const LevelPlan& a, const LevelPlan& b);

    WinRateFunction _winRate;
};
