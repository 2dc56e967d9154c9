#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "gameplay/BallId.h"
#include "gameplay/BallModifier.h"
#include "gameplay/BallSpecialty.h"
#include "gameplay/QuestId.h"

// One quest of a level with its progress. The target field that counts depends on the quest kind.
struct QuestState {
    ::QuestId QuestId = ::QuestId::MergeBalls;
    std::int32_t Required = 0;
    BallId TargetBallId = BallId::Empty;
    BallModifier TargetModifierId = BallModifier::None;
    BallSpecialty TargetSpecialBallId = BallSpecialty::None;
    std::int32_t Current = 0;

    bool operator==(const QuestState&) const = default;
};

void to_json(nlohmann::json& json, const QuestState& value);
void to_json(nlohmann::ordered_json& json, const QuestState& value);
void from_json(const nlohmann::json& json, QuestState& value);
