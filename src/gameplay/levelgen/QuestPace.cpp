/*
 * Converts between budgets and merge counts in both directions. MaxRequired rounds down and
 * LeastBudget rounds up, so a count that fits a budget never needs a larger one. Fits applies
 * MaxRequired to a built level, reading seconds or moves by its lose condition.
 */
#include "gameplay/levelgen/QuestPace.h"

#include <algorithm>
#include <cmath>
#include <limits>

int QuestPace::MaxRequired(QuestId quest, bool countdown, int budget) {
    if (quest != QuestId::MergeBalls && quest != QuestId::MergeBallsOfType)
        return std::numeric_limits<int>::max();
    const double merges = countdown ? budget / kSecondsPerMerge : budget * kMergesPerMove;
    // 30 moves allow 60 plain merges or 30 of one colour; 90 seconds allow 36 or 18.
    return static_cast<int>(std::floor(quest == QuestId::MergeBalls ? merges : merges / 2.0));
}

int QuestPace::LeastBudget(const std::vector<QuestState>& quests, bool countdown) {
    int least = 1;
    for (const QuestState& quest : quests) {
        if (quest.QuestId != QuestId::MergeBalls && quest.QuestId != QuestId::MergeBallsOfType) continue;
        const double merges = quest.QuestId == QuestId::MergeBalls ? quest.Required : 2.0 * quest.Required;
        // The quests share the budget, so the most demanding one decides and their needs are not
        // added up.
        least = std::max(least, static_cast<int>(std::ceil(countdown ? merges * kSecondsPerMerge
                                                                     : merges / kMergesPerMove)));
    }
    return least;
}

bool QuestPace::Fits(const GameInfo& level) {
    const bool countdown = level.LoseCondition == LoseConditionTypes::TimerCountdown;
    const int budget = countdown ? level.TimeInSeconds : level.BallCounts;
    return std::all_of(level.CurrentState.Quests.begin(), level.CurrentState.Quests.end(),
                       [&](const QuestState& quest) {
                           return quest.Required <= MaxRequired(quest.QuestId, countdown, budget);
                       });
}
