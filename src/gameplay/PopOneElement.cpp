/*
 * Fills in the shared power-up button for the bomb: free uses live in PlayerData, purchase amount
 * and price come from GameConfig, and use is announced through PowerUpBallUsed.
 */
#include "gameplay/PopOneElement.h"

#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"

void PopOneElement::OnEnable() {
    // This override replaces the base's OnEnable, so the base must be called explicitly.
    PowerUpElement::OnEnable();
    FollowCentreBall();
}

int PopOneElement::FreeUsages() const {
    return PlayerData::PopOneFreeUsages();
}

void PopOneElement::SetFreeUsages(int count) {
    PlayerData::SetPopOneFreeUsages(count);
}

engine::Event<>& PopOneElement::FreeCountChanged() const {
    return PlayerData::PopOneUsageCountChanged;
}

int PopOneElement::PurchaseAmount() const {
    return GameConfig::Instance().BombBallPurchaseAmount;
}

int PopOneElement::PurchasePrice() const {
    return GameConfig::Instance().BombBallPrice;
}

void PopOneElement::RaiseUsed() {
    PowerUpBallUsed.Raise(BallSpecialty::Bomb);
}
