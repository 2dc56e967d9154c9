/*
 * Adds just a content type to the closing behaviour shop overlays share.
 */
#pragma once

#include <string>

#include "economy/shop/PurchaseOverlayView.h"

class PurchaseSuccessfulOverlay : public PurchaseOverlayView {
public:
    static inline const std::string ContentType = "PurchaseSuccessfulOverlay";
};
