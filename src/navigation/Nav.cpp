/*
 * Finds and caches the screen managers, and offers a back press to the popup first and to the
 * active panel after it. The static cache and the time of the last quit request outlive a single
 * call.
 */
#include "navigation/Nav.h"

#include <chrono>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "navigation/ContentTypes.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"

namespace {

template <typename T>
T* Lookup(engine::ObjectRef<T>& cached) {
    // A search that finds nothing leaves the cache empty, so the caller gets null and the next
    // call searches again.
    if (!cached) cached = engine::FindObjectOfType<T>();
    return cached.Get();
}

}  // namespace

PopupManager* Nav::Popup() {
    return Lookup(_popup);
}
PanelManager* Nav::Panel() {
    return Lookup(_panel);
}
OverlayManager* Nav::Overlay() {
    return Lookup(_overlay);
}

void Nav::HandleEscapeButton() {
    if (PopupManager* popups = Popup()) {
        const PopupView* popup = popups->ActivePopupView();
        // A popup without a close button is left open, and the press goes on to the panel.
        if (popup && popup->CloseButton) {
            // The press that closes a popup does nothing else.
            popups->Close();
            return;
        }
    }
    PanelManager* panels = Panel();
    PanelView* panel = panels ? panels->ActivePanelView() : nullptr;
    if (!panel) return;
    if (panel->ContentType == ContentTypes::MainMenuPanel) {
        const DateTime now = DateTime::UtcNow();
        // Presses at 0 and 900 ms quit. With presses at 0, 1000 and 1900 ms, the second only
        // restarts the wait and the third quits.
        if (now - _lastQuitRequested < std::chrono::milliseconds(1000))
            engine::Application::Quit();
        else
            _lastQuitRequested = now;
        return;
    }
    if (panel->HandleBackButton()) return;
    panels->ChangePanel(ContentTypes::MainMenuPanel, NavigationType::Queue, PanelTransitionType::None);
}
