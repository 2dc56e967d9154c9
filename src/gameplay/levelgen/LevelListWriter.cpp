/*
 * Builds the list text by hand around one compact JSON dump per level, which keeps each level on a
 * single line. Ball ids are removed from the JSON copy, so the caller's levels stay unchanged.
 */
#include "gameplay/levelgen/LevelListWriter.h"

#include <nlohmann/json.hpp>

namespace {

void DropInstanceIds(nlohmann::ordered_json& balls) {
    for (nlohmann::ordered_json& ball : balls) ball.erase("InstanceId");
}

}  // namespace

std::string LevelListWriter::Write(const std::vector<GameInfo>& levels) {
    std::string text = "{\n  \"Levels\": [\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        nlohmann::ordered_json level = levels[i];
        nlohmann::ordered_json& state = level["CurrentState"];
        for (const char* list : {"Balls", "UpcomingBalls", "CentralBalls"}) DropInstanceIds(state[list]);
        // The last level gets no comma, since JSON allows none before the closing bracket.
        text += "    " + level.dump() + (i + 1 < levels.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}
