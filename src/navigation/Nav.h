#pragma once

#include "core/DateTime.h"
#include "engine/Object.h"

class PanelManager;
class PopupManager;
class OverlayManager;

// The one way to the three screen managers, and the back-button rule.
class Nav {
public:
    // The scene's manager, looked up on first use and again once the cached one is gone.
    static PopupManager* Popup();
    static PanelManager* Panel();
    static OverlayManager* Overlay();

    // The back button: closes the active popup (and stops there), else quits on a second press
    // within a second on the main menu, else lets the active panel handle it or changes to the main
    // menu.
    static void HandleEscapeButton();

private:
    static inline DateTime _lastQuitRequested = DateTime::MinValue();
    static inline engine::ObjectRef<PopupManager> _popup;
    static inline engine::ObjectRef<PanelManager> _panel;
    static inline engine::ObjectRef<OverlayManager> _overlay;
};
