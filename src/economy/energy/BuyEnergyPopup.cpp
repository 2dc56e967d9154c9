/*
 * Fills the buy-energy offer from its parameters and turns a click into energy, by coins or by a
 * rewarded video. Open stores the parameters that the purchase click reads later, and each
 * countdown tick rewrites the timer and the count together. A coin purchase goes through the shop
 * and closes the popup at once. The video path locks both buttons, waits for the trigger's
 * callback and unlocks them in EndAdWait.
 */
#include "economy/energy/BuyEnergyPopup.h"

#include <algorithm>
#include <utility>

#include "core/KiloFormatter.h"
#include "economy/energy/BuyEnergyPopupParams.h"
#include "economy/energy/EnergyController.h"
#include "economy/shop/ShopController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"

void BuyEnergyPopup::SetSceneValues(SceneValues values) {
    _purchaseAmountText = values.purchaseAmountText;
    _adAmountText = values.adAmountText;
    _totalPriceText = values.totalPriceText;
    _currentAmountText = values.currentAmountText;
    _countdownText = values.countdownText;
    _purchaseButton = values.purchaseButton;
    _watchAdButton = values.watchAdButton;
    _rewardedTrigger =
        std::make_unique<RewardedAdTrigger>(std::move(values.rewardedReason), std::move(values.rewardedPipe));
}

void BuyEnergyPopup::Awake() {
    _timeUpdated = engine::Subscription(EnergyController::TimeUpdated,
                                        [this](const std::string& countdown) { UpdateTexts(countdown); });
}

void BuyEnergyPopup::OnDestroy() {
    _timeUpdated.Reset();
    PopupView::OnDestroy();
}

// Parameters of another type still open the popup through the base, with the texts and the offer
// left as they were.
void BuyEnergyPopup::Open(std::shared_ptr<PopupParams> params) {
    if (auto buyEnergy = std::dynamic_pointer_cast<BuyEnergyPopupParams>(params)) {
        _buyEnergyPopupParams = buyEnergy;
        // The ad reward is held between 0 and the units on offer: a reward of 3 with 2 to buy
        // becomes 2.
        _adRewardAmount = std::max(0, std::min(buyEnergy->AdRewardAmount, buyEnergy->BuyAmount));
        if (_purchaseAmountText) _purchaseAmountText->SetText("+" + std::to_string(buyEnergy->BuyAmount));
        if (_adAmountText) _adAmountText->SetText("+" + std::to_string(_adRewardAmount));
        if (_totalPriceText) _totalPriceText->SetText(KiloFormatter::KiloFormat(buyEnergy->TotalPrice));
        const EnergyController* energy = EnergyController::Instance();
        UpdateTexts(energy ? energy->GetRemainingValue() : EnergyController::FullText);
    }
    PopupView::Open(std::move(params));
}

void BuyEnergyPopup::UpdateTexts(const std::string& countdown) {
    if (_countdownText) _countdownText->SetText(countdown);
    if (_currentAmountText) _currentAmountText->SetText(std::to_string(PlayerData::EnergyAmount()));
}

void BuyEnergyPopup::OnPurchaseButtonClicked() {
    if (!_buyEnergyPopupParams) return;
    const BuyEnergyPopupParams& params = *_buyEnergyPopupParams;
    // Too few coins lead to the shop page instead of a purchase, and the popup closes on both
    // paths.
    if (PlayerData::CoinAmount() < params.TotalPrice) {
        if (EnergyController* energy = EnergyController::Instance()) energy->OpenShopPage();
    } else if (ShopController* shop = ShopController::Instance()) {
        shop->BuyItemWithCoins(params.ItemType, params.BuyAmount, params.TotalPrice);
    }
    ClosePopup();
}

void BuyEnergyPopup::OnWatchAdButtonClicked() {
    if (_waitingForAd || !_rewardedTrigger) return;
    SetButtonsInteractable(false);
    _waitingForAd = true;
    // The result can arrive after the popup is gone, so the callbacks hold a checked reference
    // instead of this.
    engine::ObjectRef<BuyEnergyPopup> self(this);
    _rewardedTrigger
        ->OnSuccess([self] {
            if (!self) return;
            PlayerData::SetEnergyAmount(PlayerData::EnergyAmount() + self->_adRewardAmount);
            EnergyPurchased.Raise();
            self->ClosePopup();
            self->EndAdWait();
        })
        .OnFail([self] {
            if (self) self->EndAdWait();
        });
    _rewardedTrigger->Trigger();
}

// Both outcomes end here; the trigger object is kept, and the next click sets its callbacks again.
void BuyEnergyPopup::EndAdWait() {
    SetButtonsInteractable(true);
    _rewardedTrigger->Dispose();
    _waitingForAd = false;
}

void BuyEnergyPopup::SetButtonsInteractable(bool interactable) {
    if (_purchaseButton) _purchaseButton->SetInteractable(interactable);
    if (_watchAdButton) _watchAdButton->SetInteractable(interactable);
}
