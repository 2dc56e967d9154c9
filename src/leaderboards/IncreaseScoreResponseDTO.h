/*
 * Holds the rankings of one answer, filled by from_json.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "leaderboards/IncreaseScoreDTO.h"

// {"leaderboards": [increase ranking, ...]}
class IncreaseScoreResponseDTO {
public:
    // The reference dies with this object; copy the list when calling this on a temporary.
    const std::vector<IncreaseScoreDTO>& Leaderboards() const { return _leaderboards; }

    friend void from_json(const nlohmann::json& json, IncreaseScoreResponseDTO& value);

private:
    std::vector<IncreaseScoreDTO> _leaderboards;
};
