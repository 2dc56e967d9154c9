#pragma once

// The coins a rank earns when a leaderboard ends: the pot shared over the rewarded places by two
// falling shares, brought to a multiple of 10. Rows show it, and the server grants it.
class LeagueRankReward {
public:
    // 0 for a rank outside 1 to rewardedPlayerCount.
    static int Coins(int rewardedPlayerCount, int totalReward, int rank);
};
