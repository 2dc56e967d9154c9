#pragma once

#include <string>

#include "engine/Component.h"

class ContentRegistry;

// Shows the screen navigation at work until the game's screens exist: a main menu with its carousel
// and tab bar, whose game page has buttons that open a popup and an overlay, with the overlay shown
// at start. Popups close with their cross or Escape, overlays with their cross, and Escape twice on
// the main menu quits.
class NavigationDemo : public engine::Component {
public:
    static inline const std::string PopupContentType = "InformationPopup";
    static inline const std::string OverlayContentType = "PurchaseItemOverlay";

    static void RegisterScreens(ContentRegistry& registry);

protected:
    void Start() override;
};
