#pragma once

#include "navigation/PanelView.h"

// The common base of the end-of-level panels.
class GameOverPanel : public PanelView {
public:
    void Close() override;
    // As the claim button: the level object goes with the panel.
    bool HandleBackButton() override;
    // Bound to the panel's claim button: back to the main menu.
    void ClaimButtonClicked();
};
