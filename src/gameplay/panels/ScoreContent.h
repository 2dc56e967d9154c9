#pragma once

namespace engine {
class GameObject;
}

// The in-game panel's score views: the total score with its star icon, the multiplier badge, the
// multiplier countdown and the floating texts with their templates and parents.
class ScoreContent {
public:
    static void Build(engine::GameObject& inGamePanel);
};
