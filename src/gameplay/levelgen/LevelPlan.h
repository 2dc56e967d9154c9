#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/LoseConditionTypes.h"
#include "gameplay/QuestState.h"
#include "gameplay/levelgen/LevelTheme.h"

// What one built-in level is made of, before its balls are laid out.
struct LevelPlan {
    std::int32_t levelId = 0;
    LevelTheme theme = LevelTheme::FirstSteps;
    LoseConditionTypes loseCondition = LoseConditionTypes::RemainingBalls;
    // The budget: moves of a moves level, seconds of a countdown level.
    int budget = 30;
    // Colours of the pool, Yellow first.
    int colours = 3;
    int ringBalls = 10;
    // GameInfo::PlacedBallCount: the ring is refilled to this many balls.
    int refillTarget = 12;
    // Ring balls drawn from the pool at the start, so each game deals a different ring.
    int randomBalls = 2;
    int iceBalls = 0;
    int lockedBalls = 0;
    int dynamites = 0;
    int discos = 0;
    int easyBalls = 0;
    int hardBalls = 0;
    std::vector<QuestState> quests;
    bool repeatable = false;

    bool IsCountdown() const { return loseCondition == LoseConditionTypes::TimerCountdown; }
};
