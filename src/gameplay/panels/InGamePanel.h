#pragma once

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "navigation/PanelView.h"

// The panel shown while a level runs; the level object brings its own quests, counter and thorns.
class InGamePanel : public PanelView {
public:
    using PanelView::Open;

    // Scene values.
    void SetJokerButton(engine::ui::Button* button) { _jokerButton = button; }

    void Open(std::shared_ptr<PanelParams> params) override;
    void Close() override;
    // Leaves the running level through the game controller, except while a won level's bonus runs.
    bool HandleBackButton() override;
    // The joker button shows exactly when the configuration enables it.
    void OnJokerValueUpdated();

private:
    engine::ObjectRef<engine::ui::Button> _jokerButton;
};
