#pragma once

#include "engine/GameObject.h"
#include "navigation/PanelView.h"

// The panel shown while a level runs; the level object brings its own quests, counter and thorns.
class InGamePanel : public PanelView {
public:
    void Close() override {
        gameObject().SetActive(false);
        OnClosed();
    }
};
