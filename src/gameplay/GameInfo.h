#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "gameplay/EditorBalls.h"
#include "gameplay/GameState.h"
#include "gameplay/LoseConditionTypes.h"
#include "gameplay/UndoStack.h"

// A level: its settings, its play state and the undo history of earlier play states.
struct GameInfo {
    std::int32_t levelId = 0;
    LoseConditionTypes LoseCondition = LoseConditionTypes::TimerCountdown;
    // Copied by the editor into the play state of a new level; play reads the play state's value.
    std::int32_t TimeInSeconds = 300;
    std::int32_t BallCounts = 30;
    // The ring is refilled to this many balls after each throw.
    std::int32_t PlacedBallCount = 14;
    bool IsRepeatable = true;
    GameState CurrentState;
    ::UndoStack UndoStack;

    // Overwrites the fields the text names and keeps the others; unknown keys are ignored. Throws
    // std::invalid_argument naming the field for text that is not a valid level, and then leaves the
    // record as it was. Only the level editor's import allows its own modifier.
    void FromJson(std::string_view json, EditorBalls editorBalls = EditorBalls::Refused);
    // Field names as keys in declaration order, enums as integers, no white space.
    std::string ToJson() const;
    // Puts ToJson() on the clipboard.
    void Export() const;

    bool operator==(const GameInfo&) const = default;
};

void to_json(nlohmann::json& json, const GameInfo& value);
void to_json(nlohmann::ordered_json& json, const GameInfo& value);
void from_json(const nlohmann::json& json, GameInfo& value);
