/*
 * Names the leaderboard kinds; server mode numbers are compared with these values, so renumbering
 * them would break the match.
 */
#pragma once

enum class LeaderboardMode : int {
    General = 0,
    Regional = 1,
    League = 2,
};
