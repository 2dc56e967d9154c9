#pragma once

#include <optional>
#include <vector>

#include "economy/skins/SkinShopTab.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

class SkinShopGetCoinButtonElement;
class UnlockRandomButtonElement;

// The skin shop's coin tab: the premium sets, the random unlock of a locked one for a price that
// rises with each unlock, and coins for a rewarded video.
class CoinSkinShopTab : public SkinShopTab {
public:
    // Set with the scene; the blocker covers the screen during the random unlock's show.
    engine::ObjectRef<UnlockRandomButtonElement> _unlockRandomButtonElement;
    engine::ObjectRef<SkinShopGetCoinButtonElement> _skinShopGetCoinButtonElement;
    int _shuffleCount = 7;
    engine::ObjectRef<engine::GameObject> _raycastBlocker;

    static constexpr float HighlightSeconds = 0.2f;

    // The unlock button's press; ignored while an unlock runs.
    void UnlockRandomSet();
    bool IsUnlocking() const;
    void SetView();
    void GiveCoinFromSkinShop();
    void SetRandomUnlockPrice();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UnlockRandomSetRoutine();
    std::vector<engine::ObjectRef<SkinElement>> LockedElements() const;
    void OfferCoinPack(float price);
    void EndUnlock();

    std::optional<engine::RoutineHandle> _randomUnlock;
    engine::Subscription _getCoinClaimed;
};
