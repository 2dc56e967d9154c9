#pragma once

#include "navigation/OverlayView.h"

// An overlay of the shop: its manager counts it closed as soon as its closing starts.
class PurchaseOverlayView : public OverlayView {
public:
    void Close() override {
        OverlayView::Close();
        OnClosed();
    }
};
