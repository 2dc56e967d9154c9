/*
 * Shows an offer's coins and price with a live countdown, and closes on the next purchase result
 * the billing service reports, success or failure. Open subscribes to those reports, fills the
 * view, then lets the base popup open. Close drops the subscriptions and stops the countdown
 * before the base closes.
 */
#include "economy/shop/SpecialOfferPopup.h"

#include "core/Extensions.h"
#include "economy/shop/PriceText.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/SpecialOfferPopupParams.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/billing/BillingService.h"

void SpecialOfferPopup::Open(std::shared_ptr<PopupParams> params) {
    _storeReports.clear();
    _storeReports.emplace_back(platform::BillingService::PurchaseFinished,
                               [this](const platform::PurchaseReceipt&) { Close(); });
    _storeReports.emplace_back(platform::BillingService::PurchaseFailed,
                               [this](const platform::PurchaseFailure&) { Close(); });
    // The cast makes a second owner, so params is still intact for the base call below. Params of
    // another type skip the setup.
    if (auto offer = std::dynamic_pointer_cast<SpecialOfferPopupParams>(params)) Initialize(std::move(offer));
    PopupView::Open(std::move(params));
}

void SpecialOfferPopup::Initialize(std::shared_ptr<SpecialOfferPopupParams> params) {
    _params = std::move(params);
    if (_coinsText) _coinsText->SetText(Extensions::Beautify(_params->CoinAmount, 2));
    if (_priceText) _priceText->SetText(PriceText::Shown(_params->PriceText));
    timerActive = true;
    // Opening again without a Close in between keeps the existing click handler, so one press
    // can't buy twice.
    if (_purchaseButton && !_purchaseClick.IsActive())
        _purchaseClick = engine::Subscription(_purchaseButton->OnClick, [this] { Purchase(); });
}

void SpecialOfferPopup::Update() {
    if (!timerActive || !_timerText) return;
    if (const ShopController* shop = ShopController::Instance())
        _timerText->SetText(shop->specialOfferTimeDiffAsString);
}

void SpecialOfferPopup::Purchase() {
    if (ShopController* shop = ShopController::Instance()) shop->PurchaseSpecialOffer(_coinPos.Get());
}

void SpecialOfferPopup::Close() {
    _storeReports.clear();
    timerActive = false;
    _purchaseClick.Reset();
    PopupView::Close();
}
