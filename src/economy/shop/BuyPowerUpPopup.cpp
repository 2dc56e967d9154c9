/*
 * Shows an item sale and tries to buy it on a click. When TryBuy returns false, the popup closes
 * and the main menu's shop button is triggered once it is gone.
 */
#include "economy/shop/BuyPowerUpPopup.h"

#include "core/CoroutineController.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gamedata/PlayerData.h"
#include "gameplay/panels/MainMenuPanel.h"

void BuyPowerUpPopup::Open(std::shared_ptr<PopupParams> params) {
    if (auto sale = std::dynamic_pointer_cast<BuyPowerUpPopupParams>(params)) {
        _params = std::move(sale);
        View.Show(*_params);
    }
    PopupView::Open(std::move(params));
}

void BuyPowerUpPopup::OnPurchaseButtonClicked() {
    if (!_params) return;
    if (ItemSaleView::TryBuy(*_params)) {
        ClosePopup();
        return;
    }
    if (!_panelController) _panelController = gameObject().GetScene().FindObjectOfType<MainMenuPanel>(true);
    if (!_panelController) return;
    // The condition runs after this call has returned, so it holds a reference it can test; a
    // destroyed popup counts as closed.
    engine::ObjectRef<engine::GameObject> popup(&gameObject());
    MainMenuPanel* panel = _panelController.Get();
    // The wait is tied to the panel, since this popup is inactive or gone when the condition is
    // met.
    CoroutineController::DoAfterCondition(
        *panel, [popup] { return !popup || !popup->ActiveSelf(); },
        [panel] {
            if (engine::ui::Button* shop = panel->ShopButton()) shop->OnClick.Raise();
        });
    ClosePopup();
}
