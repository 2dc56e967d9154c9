#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "navigation/PopupParams.h"

// A popup whose content loads before it shows.
class AsyncPopupParams : public PopupParams {
public:
    static inline const std::string DefaultLoadingOverlay = "LoadingOverlay";

    explicit AsyncPopupParams(std::string contentType, std::int32_t waitTimeInSeconds = -1,
                              bool showLoadingOverlay = true,
                              std::optional<std::string> loadingOverlayContentType = std::nullopt,
                              ::NavigationType navigationType = ::NavigationType::Queue,
                              OpeningAnimation customOpeningAnimation = {}, bool forceShow = false);
    // Takes the content type, navigation type, custom animation and ForceShow of a plain record,
    // not its callbacks; the background and the loading overlay are on.
    explicit AsyncPopupParams(const PopupParams& popupParams, std::int32_t waitTimeInSeconds = -1);

    // -1: without limit.
    std::int32_t WaitTimeInSeconds = -1;
    bool ShowLoadingOverlay = true;
    std::string LoadingOverlayContentType = DefaultLoadingOverlay;
};
