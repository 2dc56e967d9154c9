/*
 * Hands the general popup settings to the base class and keeps only the information type and the
 * closing flag here.
 */
#include "economy/notices/InformationPopupParams.h"

#include <utility>

// The base is built first; the moved arguments are not read again afterwards.
InformationPopupParams::InformationPopupParams(InformationType type, bool canBeClosed,
                                               std::string contentType, ::NavigationType navigationType,
                                               OpeningAnimation customOpeningAnimation, bool forceShow,
                                               bool showBackgroundImage)
    : PopupParams(std::move(contentType), navigationType, std::move(customOpeningAnimation), forceShow,
                  showBackgroundImage),
      Type(type),
      CanBeClosed(canBeClosed) {}
