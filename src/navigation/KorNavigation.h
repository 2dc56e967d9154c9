/*
 * Keeps the three managers on one component, so code that holds it can reach each of them.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class PanelManager;
class PopupManager;
class OverlayManager;

// Holds the scene's three managers; no behaviour.
class KorNavigation : public engine::Component {
public:
    // The leading :: is needed because the member has the same name as its class.
    engine::ObjectRef<::PanelManager> PanelManager;
    engine::ObjectRef<::PopupManager> PopupManager;
    engine::ObjectRef<::OverlayManager> OverlayManager;
};
