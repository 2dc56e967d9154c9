/*
 * Turns a profile into JSON text through its to_json function.
 */
#include "leaderboards/LeaderboardProfileUnmapperOmbra.h"

#include <nlohmann/json.hpp>

std::string LeaderboardProfileUnmapperOmbra::Map(const LeaderboardProfileOmbra& source) {
    return nlohmann::ordered_json(source).dump();
}
