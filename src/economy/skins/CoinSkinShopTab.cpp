/*
 * Runs the coin tab on top of the base tab's tiles: one button unlocks a random locked set for
 * coins, another adds coins after a rewarded video. The unlock is a routine that checks for locked
 * sets and enough coins, plays a highlight show across the tiles, then unlocks the last pick,
 * charges for it and raises the price. The stored routine handle and the raycast blocker mark a
 * show in progress, and EndUnlock clears both on every way out. SetView follows each change of
 * coins or price.
 */
#include "economy/skins/CoinSkinShopTab.h"

#include <algorithm>

#include "core/CoroutineController.h"
#include "economy/shop/CoinPackOffer.h"
#include "economy/shop/ShopController.h"
#include "economy/skins/SkinShopGetCoinButtonElement.h"
#include "economy/skins/UnlockRandomButtonElement.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"

void CoinSkinShopTab::OnEnable() {
    SkinShopTab::OnEnable();
    // The base class may still be waiting for the catalogue. Before the tiles exist LockedElements
    // is empty, which would hide the get-coin button.
    CoroutineController::DoAfterCondition(
        *this, [this] { return elementsInitialized; }, [this] { SetView(); });
    if (SkinShopGetCoinButtonElement* getCoin = _skinShopGetCoinButtonElement.Get())
        _getCoinClaimed =
            engine::Subscription(getCoin->SkinShopGetCoinClaimed, [this] { GiveCoinFromSkinShop(); });
}

void CoinSkinShopTab::OnDisable() {
    _getCoinClaimed.Reset();
    // A show cut short by the tab going away ends with it.
    if (_randomUnlock) EndUnlock();
}

std::vector<engine::ObjectRef<SkinElement>> CoinSkinShopTab::LockedElements() const {
    std::vector<engine::ObjectRef<SkinElement>> locked;
    for (const engine::ObjectRef<SkinElement>& element : currentSkinElementList)
        if (element && element->SkinSetData && !element->SkinSetData->IsUnlocked) locked.push_back(element);
    return locked;
}

void CoinSkinShopTab::SetView() {
    // Once no set is left to win, the get-coin button disappears as well.
    const bool anyLocked = !LockedElements().empty();
    if (UnlockRandomButtonElement* unlock = _unlockRandomButtonElement.Get())
        unlock->SetView({PlayerData::RandomUnlockPrice(), anyLocked});
    if (SkinShopGetCoinButtonElement* getCoin = _skinShopGetCoinButtonElement.Get())
        getCoin->SetView({static_cast<float>(GameConfig::Instance().HourlyRewardAmount.Value()), anyLocked});
}

void CoinSkinShopTab::GiveCoinFromSkinShop() {
    PlayerData::SetCoinAmount(PlayerData::CoinAmount() + GameConfig::Instance().HourlyRewardAmount.Value());
    SetView();
}

void CoinSkinShopTab::SetRandomUnlockPrice() {
    // The rise compounds: with a multiplier of 1.5, a price of 100 becomes 150, then 225.
    PlayerData::SetRandomUnlockPrice(PlayerData::RandomUnlockPrice() *
                                     static_cast<float>(PlayerData::RandomUnlockPriceMultiplierAfterBuy()));
}

bool CoinSkinShopTab::IsUnlocking() const {
    return _randomUnlock && IsRoutineRunning(*_randomUnlock);
}

void CoinSkinShopTab::UnlockRandomSet() {
    if (IsUnlocking()) return;
    _randomUnlock.reset();
    const engine::RoutineHandle handle = StartRoutine(UnlockRandomSetRoutine());
    // A routine that ended in its first step has dropped its handle already.
    if (IsRoutineRunning(handle)) _randomUnlock = handle;
}

void CoinSkinShopTab::EndUnlock() {
    _randomUnlock.reset();
    if (_raycastBlocker) _raycastBlocker->SetActive(false);
}

void CoinSkinShopTab::OfferCoinPack(float price) {
    const ShopController* shop = ShopController::Instance();
    // Without a shop, or a pack that covers the price, no offer opens.
    if (const PurchaseItem* pack = shop ? CoinPackOffer::Covering(shop->PurchaseItems, price) : nullptr)
        CoinPackOffer::Open(*pack);
    engine::Log::Info("Not Enough Coins");
}

engine::Routine CoinSkinShopTab::UnlockRandomSetRoutine() {
    // The blocker goes up before the checks, so each early return below has to call EndUnlock or
    // the screen stays covered.
    if (_raycastBlocker) _raycastBlocker->SetActive(true);
    // One snapshot serves the whole show, so the index range stays valid across the waits.
    const std::vector<engine::ObjectRef<SkinElement>> locked = LockedElements();
    if (locked.empty()) {
        EndUnlock();
        co_return;
    }
    if (PlayerData::RandomUnlockPrice() > static_cast<float>(PlayerData::CoinAmount())) {
        OfferCoinPack(PlayerData::RandomUnlockPrice());
        EndUnlock();
        co_return;
    }
    // The last pick is the set won; there is always one.
    const int picks = std::max(1, _shuffleCount);
    bool unlocked = false;
    for (int pick = 1; pick <= picks; ++pick) {
        // Picks are independent, so the same tile can come up several times, even in a row.
        const engine::ObjectRef<SkinElement> element = locked[static_cast<std::size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(locked.size())))];
        if (element) element->ToggleHighlight();
        // Each pick takes two waits of 0.2 seconds, so the default 7 picks last about 2.8 seconds.
        co_yield engine::WaitForSeconds{HighlightSeconds};
        const bool last = pick == picks;
        // Earlier picks go dark for the second wait; the last one stays lit through it until its
        // set is unlocked.
        if (!last && element) element->ToggleHighlight();
        co_yield engine::WaitForSeconds{HighlightSeconds};
        // The tile may have been destroyed during the waits. Then nothing is unlocked and nothing
        // is charged.
        if (!last || !element) continue;
        UnlockNewSet(element->SkinSetData->SetID);
        element->ForceUnlock();
        element->ToggleHighlight();
        unlocked = true;
    }
    // Charged only for a set won.
    if (unlocked) {
        const float price = PlayerData::RandomUnlockPrice();
        // Coins were checked before the show and may have dropped since. The balance stops at 0
        // rather than going negative: 120 coins against a price of 150 leave 0. The cast drops
        // fractions, so a price of 337.5 takes 337.
        if (price <= static_cast<float>(PlayerData::CoinAmount()))
            PlayerData::SetCoinAmount(PlayerData::CoinAmount() - static_cast<int>(price));
        else
            PlayerData::SetCoinAmount(0);
        // Raised after the charge, so this unlock is paid at the old price and SetView below shows
        // the new one.
        SetRandomUnlockPrice();
    }
    SetView();
    EndUnlock();
}
