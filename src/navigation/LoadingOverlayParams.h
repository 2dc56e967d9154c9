/*
 * The request record for the loading overlay, animated unless the caller asks otherwise.
 */
#pragma once

#include "navigation/OverlayParams.h"

class LoadingOverlayParams : public OverlayParams {
public:
    explicit LoadingOverlayParams(bool animationEnabled = true);
};
