#pragma once

namespace engine {
class Scene;
}

class TutorialController;

// The scene objects of the first-level hint: an interface layer over the in-game panel with the
// hand and the point its strokes start from, and the controller that plays it.
class TutorialContent {
public:
    // Above the panels, below the popups.
    static constexpr int kSortingOrder = 5;

    static TutorialController& Build(engine::Scene& scene);
};
