#pragma once

#include "economy/energy/EnergyController.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class ContentRegistry;

// The economy's screens: the play page and the main menu's top bar, the buy-energy popup, the notice
// popups and overlays, and the energy controller they talk to.
class EconomyScreens {
public:
    static constexpr const char* EnergyVideoReason = "BuyEnergyPopup";

    static void RegisterScreens(ContentRegistry& registry);
    // The Play button and the player's level on the carousel's game page.
    static void BuildPlayPage(engine::GameObject& gamePage);
    // Energy with its buy button, the level and the coins along the top of the panel; returns the
    // energy buy button.
    static engine::GameObject& BuildTopBar(engine::GameObject& panel);
    // Kept at the scene's root, so its counter runs whichever panel is shown.
    static EnergyController& BuildEnergyController(engine::Scene& scene,
                                                   const EnergyController::SceneValues& values);
};
