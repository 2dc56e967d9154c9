#pragma once

namespace engine {
class Scene;
}  // namespace engine

// The leaderboard controller of the game scene, with its flags and avatars.
class LeaderboardObjects {
public:
    static void Build(engine::Scene& scene);
};
