/*
 * Fills in the shared power-up button for the rainbow ball: free uses live in PlayerData, purchase
 * amount and price come from GameConfig, and use is announced through PowerUpBallUsed.
 */
#include "gameplay/RainbowBallElement.h"

#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"

void RainbowBallElement::OnEnable() {
    // This override replaces the base's OnEnable, so its work happens only through this call.
    PowerUpElement::OnEnable();
    FollowCentreBall();
}

int RainbowBallElement::FreeUsages() const {
    return PlayerData::RainbowBallFreeUsages();
}

void RainbowBallElement::SetFreeUsages(int count) {
    PlayerData::SetRainbowBallFreeUsages(count);
}

engine::Event<>& RainbowBallElement::FreeCountChanged() const {
    return PlayerData::RainbowBallUsageCountChanged;
}

int RainbowBallElement::PurchaseAmount() const {
    return GameConfig::Instance().RainbowBallPurchaseAmount;
}

int RainbowBallElement::PurchasePrice() const {
    return GameConfig::Instance().RainbowBallPrice;
}

void RainbowBallElement::RaiseUsed() {
    PowerUpBallUsed.Raise(BallSpecialty::Rainbow);
}
