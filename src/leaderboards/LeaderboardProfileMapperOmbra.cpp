/*
 * Parses profile text through from_json; empty text is caught first, because parsing it would
 * throw.
 */
#include "leaderboards/LeaderboardProfileMapperOmbra.h"

#include <nlohmann/json.hpp>

std::optional<LeaderboardProfileOmbra> LeaderboardProfileMapperOmbra::Map(const std::string& source) {
    if (source.empty()) return std::nullopt;
    return nlohmann::json::parse(source).get<LeaderboardProfileOmbra>();
}
