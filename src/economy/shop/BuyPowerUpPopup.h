#pragma once

#include <memory>

#include "economy/shop/ItemSaleView.h"
#include "engine/Object.h"
#include "navigation/PopupView.h"

class BuyPowerUpPopupParams;
class MainMenuPanel;

// "BuyPowerUpPopup": sells a power-up for coins, or points at the shop when coins are short.
class BuyPowerUpPopup : public PopupView {
public:
    ItemSaleView View;

    using PopupView::Open;
    void Open(std::shared_ptr<PopupParams> params) override;
    void OnPurchaseButtonClicked();

private:
    std::shared_ptr<BuyPowerUpPopupParams> _params;
    engine::ObjectRef<MainMenuPanel> _panelController;
};
