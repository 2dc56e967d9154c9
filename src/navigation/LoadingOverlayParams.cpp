/*
 * Fixes the content type and a visible background; only the animation is left to the caller.
 */
#include "navigation/LoadingOverlayParams.h"

#include "navigation/ContentTypes.h"

LoadingOverlayParams::LoadingOverlayParams(bool animationEnabled)
    : OverlayParams(ContentTypes::LoadingOverlay, false, true, animationEnabled) {}
