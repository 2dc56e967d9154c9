#pragma once

#include <string>
#include <utility>

#include "economy/profile/ProfileController.h"
#include "engine/Object.h"
#include "navigation/ContentTypes.h"
#include "navigation/PopupParams.h"

// Opens the settings popup: a queue entry with the background shown.
class SettingsParams : public PopupParams {
public:
    SettingsParams(ProfileController* controller, std::string privacyUrl)
        : PopupParams(ContentTypes::SettingsPopup),
          controller(controller),
          privacyUrl(std::move(privacyUrl)) {}

    engine::ObjectRef<ProfileController> controller;
    std::string privacyUrl;
};
