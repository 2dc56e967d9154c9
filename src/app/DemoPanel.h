#pragma once

#include "navigation/PanelView.h"

// A stand-in main menu until the game's own: buttons that open a popup and an overlay.
class DemoPanel : public PanelView {
public:
    // Panels report their own close.
    void Close() override;
};
