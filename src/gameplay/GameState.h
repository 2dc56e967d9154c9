#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "gameplay/BallState.h"
#include "gameplay/QuestState.h"

// The play state of a level. Balls are in ring order (slot 0 first); CentralBalls[0] is the
// current centre ball.
struct GameState {
    std::vector<BallState> Balls;
    std::vector<BallState> UpcomingBalls;
    std::vector<BallState> CentralBalls;
    std::vector<QuestState> Quests;
    std::int32_t PlacedBallCount = 0;
    std::int32_t ThrownBallCount = 0;
    std::int32_t RemainingBalls = 0;
    std::int32_t TimeInSeconds = 0;

    bool operator==(const GameState&) const = default;
};

void to_json(nlohmann::json& json, const GameState& value);
void to_json(nlohmann::ordered_json& json, const GameState& value);
void from_json(const nlohmann::json& json, GameState& value);
