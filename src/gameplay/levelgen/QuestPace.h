#pragma once

#include <vector>

#include "gameplay/GameInfo.h"
#include "gameplay/QuestState.h"

// The most a person can reach of an open-ended quest in a level's budget: about two merged balls a
// move, or one every 2.5 seconds against the clock; a colour quest half of that.
class QuestPace {
public:
    static constexpr double kMergesPerMove = 2.0;
    static constexpr double kSecondsPerMerge = 2.5;

    // The largest count of the quest the budget allows; no limit for quests bounded by the ring.
    static int MaxRequired(QuestId quest, bool countdown, int budget);
    // The least budget at which every quest of the list fits its pace.
    static int LeastBudget(const std::vector<QuestState>& quests, bool countdown);
    // Whether every quest of the level fits the pace of its moves or countdown.
    static bool Fits(const GameInfo& level);
};
