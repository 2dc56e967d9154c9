#pragma once

namespace engine {
class Scene;
}

class ContentRegistry;
class KorNavigation;

// Builds the screen navigation of the game scene: the panel, popup and overlay managers on canvases
// of their own, the cross-fade image, the popup dimmer and touch blocker, the overlay background,
// every registered view, the back button and an event system.
class NavigationSceneBuilder {
public:
    static constexpr int kPanelsSortingOrder = 0;
    static constexpr int kPopupsSortingOrder = 10;
    static constexpr int kOverlaysSortingOrder = 20;

    // The screens the navigation itself brings: the loading overlay.
    static void RegisterOwnContent(ContentRegistry& registry);
    static KorNavigation& Build(engine::Scene& scene, const ContentRegistry& registry);
};
