#pragma once

// Registers the leaderboard record mappers with KorTypeMapper: info, ranking, increase ranking,
// profile text to profile and back. Registering again does nothing.
class LeaderboardMappers {
public:
    static void Register();
};
