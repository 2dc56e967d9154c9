#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "gameplay/EditorBalls.h"
#include "gameplay/GameInfo.h"

// Reads level records from parsed JSON, checking every value against what the game can build and
// play (LevelRecordLimits). Each read overwrites the fields the JSON names and keeps the others; a
// list is replaced as a whole, its elements starting from new records. Errors are
// std::invalid_argument texts of one line that start with the field's path, such as
// "CurrentState.Balls[2].BallId: 12 is not a BallId" or
// "CurrentState.RemainingBalls: 100000 is outside the allowed range 0 to 200".
class LevelRecordJson {
public:
    // A whole level, also checking that random balls have a colour to draw from.
    static void ReadLevel(const nlohmann::json& json, GameInfo& target, const std::string& path = "",
                          EditorBalls editorBalls = EditorBalls::Refused);

    static void Read(const nlohmann::json& json, GameInfo& target, const std::string& path = "",
                     EditorBalls editorBalls = EditorBalls::Refused);
    static void Read(const nlohmann::json& json, GameState& target, const std::string& path = "",
                     EditorBalls editorBalls = EditorBalls::Refused);
    static void Read(const nlohmann::json& json, BallState& target, const std::string& path = "",
                     EditorBalls editorBalls = EditorBalls::Refused);
    static void Read(const nlohmann::json& json, Modifier& target, const std::string& path = "",
                     EditorBalls editorBalls = EditorBalls::Refused);
    static void Read(const nlohmann::json& json, QuestState& target, const std::string& path = "",
                     EditorBalls editorBalls = EditorBalls::Refused);
    static void Read(const nlohmann::json& json, UndoStack& target, const std::string& path = "",
                     EditorBalls editorBalls = EditorBalls::Refused);
};
