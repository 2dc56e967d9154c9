/*
 * A small set of screens for trying out navigation: a main menu with the real carousel plus two
 * extra buttons, a popup and an overlay. RegisterScreens ties the builders to content types, and
 * Start then asks the managers for those types, so registration has to come first. The buttons go
 * through the same managers, so their handlers need no reference to any screen.
 */
#include "app/NavigationDemo.h"

#include "app/ContentRegistry.h"
#include "app/DemoPanel.h"
#include "app/MainMenuCarousel.h"
#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/OverlayView.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "navigation/PopupView.h"

namespace {

// Adds the demo's controls to the game page that the carousel returns, then puts a demo panel on
// the root in place of the real menu's panel component.
ContentBase& BuildMainMenu(engine::GameObject& object) {
    engine::GameObject& gamePage = MainMenuCarousel::Build(object);
    ScreenWidgets::TextButton(gamePage, "Popup Button", "Open popup", {0, -380}, {600, 150}).OnClick.Add([] {
        Nav::Popup()->Register(NavigationDemo::PopupContentType);
    });
    // Centred 200 units below the first button. At 150 tall each, the two leave a gap of 50.
    ScreenWidgets::TextButton(gamePage, "Overlay Button", "Open overlay", {0, -580}, {600, 150})
        .OnClick.Add([] { Nav::Overlay()->Open(NavigationDemo::OverlayContentType); });
    engine::GameObject& hint = ScreenWidgets::Box(gamePage, "Hint", {0, -730}, {1000, 80});
    ScreenWidgets::Label(hint, "Escape twice quits", 40);
    return object.AddComponent<DemoPanel>();
}

// A card with a title, a line of text and a close cross; returns the cross.
engine::ui::Button& Card(engine::GameObject& object, const std::string& title, const std::string& line) {
    // The card is 800 by 500 around its centre, so its top right corner is at (400, 250). The
    // cross, 100 wide and centred at (340, 190), ends at (390, 240), 10 units inside both edges.
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, {800, 500});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    engine::GameObject& heading = ScreenWidgets::Box(card, "Title", {0, 120}, {700, 120});
    ScreenWidgets::Label(heading, title, 72);
    engine::GameObject& text = ScreenWidgets::Box(card, "Text", {0, -60}, {700, 120});
    ScreenWidgets::Label(text, line, 40);
    return ScreenWidgets::TextButton(card, "Close Button", "X", {340, 190}, {100, 100},
                                     ScreenWidgets::kCloseColor);
}

// The card only draws the cross; handing it to the view as its close button is what connects it to
// the popup.
ContentBase& BuildPopup(engine::GameObject& object) {
    engine::ui::Button& close = Card(object, "Popup", "Close with X or Escape");
    PopupView& view = object.AddComponent<PopupView>();
    view.CloseButton = &close;
    return view;
}

// Built like the popup, but with an overlay view, as it is registered as an overlay.
ContentBase& BuildOverlay(engine::GameObject& object) {
    engine::ui::Button& close = Card(object, "Overlay", "Close with X");
    OverlayView& view = object.AddComponent<OverlayView>();
    view.CloseButton = &close;
    return view;
}

}  // namespace

void NavigationDemo::RegisterScreens(ContentRegistry& registry) {
    // This is the same content type that the real main menu registers its builder under, so the
    // demo's menu opens wherever that type is requested from this registry.
    registry.Register(ContentKind::Panel, ContentTypes::MainMenuPanel, &BuildMainMenu);
    registry.Register(ContentKind::Popup, PopupContentType, &BuildPopup);
    registry.Register(ContentKind::Overlay, OverlayContentType, &BuildOverlay);
}

void NavigationDemo::Start() {
    // Stands in for the game's start-up until the game controller runs it.
    GameController::IsInitialized = true;
    // The menu is opened first and the overlay right after it, so the demo starts with both
    // requested.
    Nav::Panel()->ChangePanel(ContentTypes::MainMenuPanel);
    Nav::Overlay()->Open(OverlayContentType);
}
