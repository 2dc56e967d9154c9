#pragma once

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "navigation/PanelView.h"

// The main menu's panel; other screens point at its shop button.
class MainMenuPanel : public PanelView {
public:
    engine::ObjectRef<engine::ui::Button> _shopButton;

    engine::ui::Button* ShopButton() const { return _shopButton.Get(); }

    void Close() override;

protected:
    // The banner shows whenever the main menu does.
    void OnEnable() override;
};
