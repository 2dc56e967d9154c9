#pragma once

#include <memory>
#include <vector>

#include "leaderboards/LeaderboardProfile.h"

// Puts ranking rows back into falling score order after a local score increase.
class LeaderboardSort {
public:
    // Stable: a row passes another only with a strictly higher score. The rank numbers stay with the
    // positions.
    static void Sort(std::vector<std::shared_ptr<LeaderboardProfile>>& rows);
};
