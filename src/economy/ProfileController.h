#pragma once

#include <string>

#include "engine/Component.h"

// The profile entry point: the settings and new-account popups.
class ProfileController : public engine::Component {
public:
    static inline const std::string NewPlayerAccountPopupType = "NewPlayerAccountPopup";

    // Queues the new-player-account popup like any popup.
    void OpenNewPlayerAccountPopup();
};
