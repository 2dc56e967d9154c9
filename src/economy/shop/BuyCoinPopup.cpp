/*
 * Shows the amount and price of one coin pack and buys that pack through ShopController. Open
 * keeps the parameters, because the later click needs the pack id.
 */
#include "economy/shop/BuyCoinPopup.h"

#include "economy/shop/BuyCoinPopupParams.h"
#include "economy/shop/PriceText.h"
#include "economy/shop/ShopContentElement.h"
#include "economy/shop/ShopController.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void BuyCoinPopup::Open(std::shared_ptr<PopupParams> params) {
    if (auto pack = std::dynamic_pointer_cast<BuyCoinPopupParams>(params)) {
        _buyCoinPopupParams = std::move(pack);
        if (_purchaseAmountText) _purchaseAmountText->SetText(_buyCoinPopupParams->CoinPackAmount);
        if (_totalPriceText) _totalPriceText->SetText(PriceText::Shown(_buyCoinPopupParams->CoinPackValue));
    }
    // params is still intact here: the cast made a second shared_ptr, and only that one was moved
    // from.
    PopupView::Open(std::move(params));
}

void BuyCoinPopup::OnPurchaseButtonClicked() {
    ShopController* shop = ShopController::Instance();
    if (!_buyCoinPopupParams || !shop) return;
    const auto coin = ElementDictionary.find(ShopItemType::Coin);
    // With a coin view its game object goes along with the purchase and the popup is not closed
    // here; without one the popup closes right after the call.
    if (coin != ElementDictionary.end() && coin->second) {
        shop->PurchaseItem(_buyCoinPopupParams->CoinPackId, &coin->second->gameObject());
        return;
    }
    shop->PurchaseItem(_buyCoinPopupParams->CoinPackId, nullptr);
    ClosePopup();
}
