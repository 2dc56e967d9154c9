#include "gameplay/powerups/PowerUpElement.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ads/RewardedAdTrigger.h"
#include "core/CoroutineController.h"
#include "core/NumberText.h"
#include "economy/shop/BuyCoinPopupParams.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "economy/shop/ShopController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameController.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

namespace {

bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// The amount of a store price text such as "$10.99", "4,99 €" or "1.234,56 zł": the last separator
// followed by fewer than three digits is the decimal point, the others group thousands.
std::optional<double> PriceValue(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || (IsSeparator(c) && !kept.empty())) kept += c;
    while (!kept.empty() && IsSeparator(kept.back())) kept.pop_back();
    if (kept.empty()) return std::nullopt;
    const size_t last = kept.find_last_of(".,");
    const bool hasDecimals = last != std::string::npos && kept.size() - last - 1 < 3;
    std::string number;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!IsSeparator(kept[i]))
            number += kept[i];
        else if (hasDecimals && i == last)
            number += '.';
    }
    return std::stod(number);
}

// The coin pack with the lowest price; packs whose price cannot be read come last.
const PurchaseItem* CheapestCoinPack(const std::vector<PurchaseItem>& items) {
    const PurchaseItem* cheapest = nullptr;
    std::optional<double> cheapestPrice;
    for (const PurchaseItem& item : items) {
        if (!item.isCoinPack()) continue;
        const std::optional<double> price = PriceValue(item.Price());
        if (!cheapest || (price && (!cheapestPrice || *price < *cheapestPrice))) {
            cheapest = &item;
            cheapestPrice = price;
        }
    }
    return cheapest;
}

void RegisterPopup(std::shared_ptr<PopupParams> params) {
    if (PopupManager* popups = Nav::Popup()) popups->Register(std::move(params));
}

}  // namespace

PowerUpElement::PowerUpElement() = default;

PowerUpElement::~PowerUpElement() = default;

bool PowerUpElement::isShopActive() const {
    return GameConfig::Instance().ShopEnabled;
}

void PowerUpElement::Start() {
    engine::ObjectRef<PowerUpElement> self(this);
    GameController::DoAfterDataLoaded([self] {
        CoroutineController::DoAfterFixedUpdate([self] {
            if (self) self->UpdateRemainingText();
        });
    });
}

void PowerUpElement::OnEnable() {
    ToggleRewardedButton(true);
    _handlers.emplace_back(RemainingResourceConsumingBehaviour::DynamiteStartedToSpawn,
                           [this](int, float) { ToggleRewardedButton(false); });
    _handlers.emplace_back(ThrowingBallBehaviour::BallThrown, [this] { _clickable = false; });
    _handlers.emplace_back(BallSpawnController::RingFilled, [this] { _clickable = true; });
    _handlers.emplace_back(FreeCountChanged(), [this] { UpdateRemainingText(); });
    UpdateRemainingText();
}

void PowerUpElement::OnDisable() {
    _handlers.clear();
}

void PowerUpElement::FollowCentreBall() {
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
    RegisterPopup(std::make_shared<BuyPowerUpPopupParams>(Sale()));
}

void PowerUpElement::OpenBuyCoinPopup() {
    const ShopController* shop = ShopController::Instance();
    const PurchaseItem* pack = shop ? CheapestCoinPack(shop->PurchaseItems) : nullptr;
    if (!pack) {
        engine::Log::Warning("No coin pack to offer for a power-up");
        return;
    }
    const float coins = static_cast<float>(PurchaseItem::CoinsOf(pack->ContentValue(ShopItemType::Coin)));
    RegisterPopup(std::make_shared<BuyCoinPopupParams>(pack->Id, pack->Price(), NumberText::General(coins)));
}

void PowerUpElement::UseWithVideo() {
    if (!rewardedTrigger) return;
    waitingForAd = true;
    engine::ObjectRef<PowerUpElement> self(this);
    rewardedTrigger
        ->OnSuccess([self] {
            if (!self) return;
            self->UsePowerUp();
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
    if (count <= 0) ToggleAdImage();
}

void PowerUpElement::UsePowerUp() {
    if (!canUsePowerUp) return;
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
