/*
 * Adds just a content type to the shop overlay's behaviour.
 */
#pragma once

#include <string>

#include "economy/shop/PurchaseOverlayView.h"

class PurchaseFailedOverlay : public PurchaseOverlayView {
public:
    static inline const std::string ContentType = "PurchaseFailedOverlay";
};
