/*
 * Bubble sort by falling score that swaps the two ranks before the rows, so each position keeps
 * its rank number while the profiles move.
 */
#include "leaderboards/LeaderboardSort.h"

#include <utility>

void LeaderboardSort::Sort(std::vector<std::shared_ptr<LeaderboardProfile>>& rows) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            LeaderboardProfile& upper = *rows[i];
            LeaderboardProfile& lower = *rows[i + 1];
            // Equal scores stay put, which also lets the loop end.
            if (lower.score <= upper.score) continue;
            std::swap(upper.rank, lower.rank);
            std::swap(rows[i], rows[i + 1]);
            swapped = true;
        }
    }
}
