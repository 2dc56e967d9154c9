#pragma once

#include "economy/profile/ProfileController.h"
#include "engine/Object.h"
#include "navigation/ContentTypes.h"
#include "navigation/PopupParams.h"

// Opens the new-player-account popup: a queue entry with the background shown.
class NewPlayerAccountPopupParams : public PopupParams {
public:
    explicit NewPlayerAccountPopupParams(ProfileController* controller)
        : PopupParams(ContentTypes::NewPlayerAccountPopup), controller(controller) {}

    engine::ObjectRef<ProfileController> controller;
};
