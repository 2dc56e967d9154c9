/*
 * Decides what a press on a power-up button does and keeps its label and badge in step. A press
 * goes through the checks for a resting ring, then takes the first way that applies: a free use,
 * the shop's popups, or a rewarded video. Free uses and finished videos both end in UsePowerUp,
 * which blocks the button and raises the subclass's event. Event handlers live in _handlers from
 * enabling to disabling, so whatever a subclass adds there has to be added again on each enable.
 */
#include "gameplay/powerups/PowerUpElement.h"

#include "ads/RewardedAdTrigger.h"
#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameController.h"
#include "gameplay/IGameEconomy.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"

PowerUpElement::PowerUpElement() = default;

// Defined here because the header only declares RewardedAdTrigger, and deleting it through
// unique_ptr needs the full type.
PowerUpElement::~PowerUpElement() = default;

bool PowerUpElement::isShopActive() const {
    return GameConfig::Instance().ShopEnabled;
}

void PowerUpElement::Start() {
    GameController::DoAfterDataLoaded(
        *this, [this] { CoroutineController::DoAfterFixedUpdate(*this, [this] { UpdateRemainingText(); }); });
}

void PowerUpElement::OnEnable() {
    ToggleRewardedButton(true);
    _handlers.emplace_back(RemainingResourceConsumingBehaviour::DynamiteStartedToSpawn,
                           [this](int, float) { ToggleRewardedButton(false); });
    // From a throw until the ring is filled again, clicks are ignored although the button still
    // looks enabled. The flag starts false, so the first RingFilled is needed too.
    _handlers.emplace_back(ThrowingBallBehaviour::BallThrown, [this] { _clickable = false; });
    _handlers.emplace_back(BallSpawnController::RingFilled, [this] { _clickable = true; });
    _handlers.emplace_back(FreeCountChanged(), [this] { UpdateRemainingText(); });
    UpdateRemainingText();
}

void PowerUpElement::OnDisable() {
    _handlers.clear();
}

void PowerUpElement::FollowCentreBall() {
    // Joins the list that OnDisable clears, so it must be called on each enable. A special centre
    // ball blocks the button, which stops a second swap on top of the first.
    _handlers.emplace_back(ThrowingBallBehaviour::BallChanged, [this](BallSpecialty specialty) {
        ToggleRewardedButton(specialty == BallSpecialty::None);
    });
}

void PowerUpElement::OnClick() {
    if (waitingForAd || !_clickable) return;
    if (ThrowingBallBehaviour::Creating || BallBehaviour::isMoving || BallSortingController::isSorting)
        return;
    if (isFree()) {
        UsePowerUp();
        return;
    }
    if (isShopActive()) {
        // Refreshes the price first, because the coin check below and Sale() both read the stored
        // values.
        SetItemInfo();
        if (PlayerData::CoinAmount() >= itemPurchasePrice)
            OpenBuyPowerUpPopup();
        else
            OpenBuyCoinPopup();
        return;
    }
    UseWithVideo();
}

ItemSale PowerUpElement::Sale() const {
    ItemSale sale = _buyParams;
    sale.ItemAmount = itemPurchaseAmount;
    sale.ItemPrice = itemPurchasePrice;
    return sale;
}

void PowerUpElement::OpenBuyPowerUpPopup() {
    if (IGameEconomy* economy = IGameEconomy::Current()) economy->OpenBuyPowerUpPopup(Sale());
}

void PowerUpElement::OpenBuyCoinPopup() {
    if (IGameEconomy* economy = IGameEconomy::Current()) economy->OpenBuyCoinPopup();
}

void PowerUpElement::UseWithVideo() {
    if (!rewardedTrigger) return;
    waitingForAd = true;
    // The video may end after this button is gone, so both callbacks hold a checked reference, not
    // a bare pointer.
    engine::ObjectRef<PowerUpElement> self(this);
    rewardedTrigger
        ->OnSuccess([self] {
            if (!self) return;
            self->UsePowerUp();
            // Checked again because UsePowerUp runs the listeners of the subclass's event, and
            // these may destroy the button.
            if (self) self->EndAdWait();
        })
        .OnFail([self] {
            if (self) self->EndAdWait();
        });
    rewardedTrigger->Trigger();
}

void PowerUpElement::EndAdWait() {
    if (rewardedTrigger) rewardedTrigger->Dispose();
    waitingForAd = false;
}

void PowerUpElement::ToggleRewardedButton(bool toggle) {
    if (!toggle && rewardedTrigger) rewardedTrigger->Dispose();
    canUsePowerUp = toggle;
    if (rewardedButton) rewardedButton->SetInteractable(toggle);
}

void PowerUpElement::ToggleAdImage() {
    // With the shop on, a "+" stands in the badge and the ad mark stays hidden; otherwise the
    // count or the ad mark shows, never both.
    if (isShopActive()) {
        if (adImage) adImage->gameObject().SetActive(false);
        if (remainingCount) {
            remainingCount->gameObject().SetActive(true);
            remainingCount->SetText("+");
        }
        return;
    }
    if (adImage) adImage->gameObject().SetActive(!isFree());
    if (remainingCount) remainingCount->gameObject().SetActive(isFree());
}

void PowerUpElement::UpdateRemainingText() {
    const int count = FreeUsages();
    if (remainingCount) remainingCount->SetText(std::to_string(count));
    // Comes after the number is written, so that with the shop on and no uses left the "0" is
    // replaced by "+".
    if (count <= 0) ToggleAdImage();
}

void PowerUpElement::UsePowerUp() {
    if (!canUsePowerUp) return;
    // Blocks the button before the event goes out, so a listener that calls back here returns at
    // the check above. The free use is spent only afterwards, so listeners still see the old
    // count.
    ToggleRewardedButton(false);
    RaiseUsed();
    if (isFree())
        SetFreeUsages(FreeUsages() - 1);
    else
        UpdateRemainingText();
}

void PowerUpElement::SetItemInfo() {
    itemPurchaseAmount = PurchaseAmount();
    itemPurchasePrice = PurchasePrice();
}

void PowerUpElement::DataInitialization() {
    UpdateRemainingText();
    SetItemInfo();
}
