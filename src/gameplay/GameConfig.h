#pragma once

#include "core/Singleton.h"
#include "services/RemoteVariable.h"

// The tuning of the gameplay and of the economy around it: remote settings with built-in defaults
// and a few fixed values.
class GameConfig : public Singleton<GameConfig> {
public:
    GameConfig();

    RemoteFloat RandomUnlockPrice;
    RemoteFloat SkinShopGetCoinAmount;
    RemoteInt RandomUnlockPriceMultiplierAfterBuy;
    RemoteInt FreeUndoCount;
    RemoteInt FreePopOneCount;
    RemoteInt FreeRainbowBallCount;
    RemoteFloat SpecialOfferCooldown;
    RemoteFloat InitialCoinAmount;
    int MaxEnergyAmount = 5;
};
