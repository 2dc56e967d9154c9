/*
 * Tells live leaderboards from expired ones by fixed integer values.
 */
#pragma once

enum class LeaderboardState : int {
    Live = 0,
    Expired = 1,
};
