/*
 * Shows a coin sale and keeps its params for the buy button.
 */
#include "economy/shop/PurchaseItemOverlay.h"

#include "economy/shop/PurchaseItemOverlayParams.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"

void PurchaseItemOverlay::Open(std::shared_ptr<::OverlayParams> params) {
    // Params of another type leave the view and the kept sale unchanged, but still reach the base
    // class.
    if (auto sale = std::dynamic_pointer_cast<PurchaseItemOverlayParams>(params)) {
        _params = std::move(sale);
        View.Show(*_params);
    }
    OverlayView::Open(std::move(params));
}

void PurchaseItemOverlay::TryPurchase() {
    if (!_params || !ItemSaleView::TryBuy(*_params)) return;
    if (OverlayManager* overlays = Nav::Overlay()) overlays->Close();
}
