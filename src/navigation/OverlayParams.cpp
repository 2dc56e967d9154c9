/*
 * Moves the content type into the base record and keeps the display choices for the manager and
 * the view.
 */
#include "navigation/OverlayParams.h"

#include <utility>

OverlayParams::OverlayParams(std::string contentType, bool ignoreCloseButton, bool showBackgroundImage,
                             bool animationEnabled)
    : ContentParams(std::move(contentType)),
      IgnoreCloseButton(ignoreCloseButton),
      ShowBackgroundImage(showBackgroundImage),
      AnimationEnabled(animationEnabled) {}
