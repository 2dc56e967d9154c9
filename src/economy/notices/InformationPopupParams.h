/*
 * Parameters that choose which information a popup shows and whether the player may close it;
 * callers need give only these two, as the rest default to a queued, unforced popup with its
 * background shown.
 */
#pragma once

#include <string>

#include "economy/notices/InformationType.h"
#include "navigation/PopupParams.h"

class InformationPopupParams : public PopupParams {
public:
    static inline const std::string DefaultContentType = "InformationPopup";

    InformationPopupParams(InformationType type, bool canBeClosed,
                           std::string contentType = DefaultContentType,
                           ::NavigationType navigationType = ::NavigationType::Queue,
                           OpeningAnimation customOpeningAnimation = {}, bool forceShow = false,
                           bool showBackgroundImage = true);

    InformationType Type = InformationType::UpdateRequired;
    bool CanBeClosed = false;
};
