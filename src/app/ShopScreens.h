#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class ContentRegistry;

// The shop's screens: the shop page of the main menu, the special offer's popup, the coin-pack and
// power-up popups, the coin-purchase overlay and the purchase results; the shop controller, the
// coin fly and the sandbox store behind them.
class ShopScreens {
public:
    static void RegisterScreens(ContentRegistry& registry);
    // The special-offer button and one card per purchase item on the carousel's shop page.
    static void BuildShopPage(engine::GameObject& shopPage);
    // At the scene's root, after the screens: the store, the shop controller linked to the shop
    // page's cards, and the coin fly aimed at the coin counter.
    static void Build(engine::Scene& scene);
};
