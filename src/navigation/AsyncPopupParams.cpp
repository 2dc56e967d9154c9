/*
 * Builds an async popup record on top of the plain one, either from separate values or from an
 * existing record. Both constructors pass true as the base's last argument, so a caller cannot
 * choose it.
 */
#include "navigation/AsyncPopupParams.h"

#include <utility>

AsyncPopupParams::AsyncPopupParams(std::string contentType, std::int32_t waitTimeInSeconds,
                                   bool showLoadingOverlay,
                                   std::optional<std::string> loadingOverlayContentType,
                                   ::NavigationType navigationType, OpeningAnimation customOpeningAnimation,
                                   bool forceShow)
    : PopupParams(std::move(contentType), navigationType, std::move(customOpeningAnimation), forceShow, true),
      WaitTimeInSeconds(waitTimeInSeconds),
      ShowLoadingOverlay(showLoadingOverlay) {
    // An absent or empty name keeps the default overlay.
    if (loadingOverlayContentType && !loadingOverlayContentType->empty())
        LoadingOverlayContentType = std::move(*loadingOverlayContentType);
}

// ShowLoadingOverlay and LoadingOverlayContentType keep their in-class defaults here.
AsyncPopupParams::AsyncPopupParams(const PopupParams& popupParams, std::int32_t waitTimeInSeconds)
    : PopupParams(popupParams.ContentType, popupParams.NavigationType, popupParams.CustomOpeningAnimation,
                  popupParams.ForceShow, true),
      WaitTimeInSeconds(waitTimeInSeconds) {}
