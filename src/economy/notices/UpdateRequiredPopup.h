#pragma once

#include "navigation/PopupView.h"

// Tells the player to update; it cannot be dismissed: every close opens the store page instead.
class UpdateRequiredPopup : public PopupView {
public:
    void Close() override;
};
