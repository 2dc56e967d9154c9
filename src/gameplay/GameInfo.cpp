/*
 * Turns a level record into JSON text and back. Parsing finishes before ReadLevel sees the record,
 * so a syntax error leaves it untouched and reaches the caller as the same std::invalid_argument
 * that a bad field gives.
 */
#include "gameplay/GameInfo.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"
#include "gameplay/LevelRecordJson.h"
#include "platform/Clipboard.h"

void GameInfo::FromJson(std::string_view json, EditorBalls editorBalls) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(fmt::format("the level text is not JSON we can read: {}", error.what()));
    }
    LevelRecordJson::ReadLevel(parsed, *this, "", editorBalls);
}

std::string GameInfo::ToJson() const {
    return nlohmann::ordered_json(*this).dump();
}

void GameInfo::Export() const {
    platform::Clipboard::SetText(ToJson());
    engine::Log::Info("<color=red>Exported</color>");
}
