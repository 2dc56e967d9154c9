/*
 * Turns a press into a rewarded video and then a coin claim. The button is disabled for the whole
 * wait and enabled again in OnAdWaitEnded. The reward callback raises the claim event, on which
 * the tab adds the coins, and release ends the hold; with an animator, both are left to the coin
 * flight.
 */
#include "economy/skins/SkinShopGetCoinButtonElement.h"

#include "core/NumberText.h"
#include "economy/shop/MovingCrystalAnimator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void SkinShopGetCoinButtonElement::Awake() {
    if (!_button) _button = GetComponent<engine::ui::Button>();
    if (_button) _clicked = engine::Subscription(_button->OnClick, [this] { OnClicked(); });
}

void SkinShopGetCoinButtonElement::OnDestroy() {
    _clicked.Reset();
    RewardedClaimElement::OnDestroy();
}

void SkinShopGetCoinButtonElement::SetView(const SkinShopGetCoinButtonElementData& data) {
    if (_coinAmount) _coinAmount->SetText("+" + NumberText::General(data.CoinAmount));
    gameObject().SetActive(data.IsActive);
}

void SkinShopGetCoinButtonElement::OnClicked() {
    if (IsWaitingForAd()) return;
    SetInteractable(false);
    RequestVideoHeld([this](const Release& release) {
        MovingCrystalAnimator* animator = MovingCrystalAnimator::Instance();
        // Without an animator the claim is raised at once, and release has to be called here
        // because no flight will do it.
        if (!animator) {
            SkinShopGetCoinClaimed.Raise();
            release();
            return;
        }
        if (_coinIcon) animator->transform().SetPosition(_coinIcon->transform().Position());
        // The flight can outlast this element, so its callback holds a checked reference instead
        // of a bare this.
        engine::ObjectRef<SkinShopGetCoinButtonElement> self(this);
        animator->Move(
            [self] {
                if (self) self->SkinShopGetCoinClaimed.Raise();
            },
            release);
    });
}

void SkinShopGetCoinButtonElement::OnAdWaitEnded() {
    SetInteractable(true);
}

void SkinShopGetCoinButtonElement::SetInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}
