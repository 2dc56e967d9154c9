#pragma once

#include "navigation/PanelView.h"

// A stand-in main-menu panel until the game's own: the carousel, the tab bar and the demo buttons.
class DemoPanel : public PanelView {
public:
    // Panels report their own close.
    void Close() override;
};
