#pragma once

#include <memory>

#include "economy/shop/ItemSaleView.h"
#include "economy/shop/PurchaseOverlayView.h"

class PurchaseItemOverlayParams;

// "PurchaseItemOverlay": the coin sale of an item as an overlay.
class PurchaseItemOverlay : public PurchaseOverlayView {
public:
    ItemSaleView View;

    using OverlayView::Open;
    void Open(std::shared_ptr<::OverlayParams> params) override;
    // Bound to the buy button: buys and closes when the player has the coins, else does nothing.
    void TryPurchase();

private:
    std::shared_ptr<PurchaseItemOverlayParams> _params;
};
