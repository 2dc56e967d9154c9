#pragma once

#include <cstdint>

#include "gameplay/GameInfo.h"
#include "gameplay/levelgen/TunedLevel.h"

// Sets a level's budget (and, when the budget alone cannot do it, its quest counts) by letting the
// greedy bot play it over seeds 1..runs, until its win rate sits in the level's target window.
class LevelTuner {
public:
    // The least win rate a built-in level may have.
    static constexpr double kFloor = 0.3;

    explicit LevelTuner(int runs) : _runs(runs) {}

    TunedLevel Tune(LevelPlan plan, std::uint64_t layoutSeed) const;
    // The greedy bot's share of won games over seeds 1..runs, seeded as BotSession seeds them.
    static double WinRate(const GameInfo& level, int runs);

private:
    struct Window {
        double low;
        double high;
    };
    static Window TargetFor(const LevelPlan& plan);
    // A budget step: about an eighth of the budget, at least two moves or ten seconds.
    static int Step(const LevelPlan& plan);
    // Raises the largest merge count by a half; false when the level has no merge quest.
    static bool HardenQuests(LevelPlan& plan);
    // Lowers the largest quest count by about a fifth; false when every count is at its least.
    static bool EaseQuests(LevelPlan& plan);

    int _runs;
};
