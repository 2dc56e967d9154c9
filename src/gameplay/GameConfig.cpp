/*
 * Pairs each remote setting's key with its built-in default, so randomUnlockPrice falls back on 50
 * and freeUndoCount on 1; MaxEnergyAmount is fixed in the header.
 */
#include "gameplay/GameConfig.h"

GameConfig::GameConfig()
    : RandomUnlockPrice("randomUnlockPrice", 50.0f),
      SkinShopGetCoinAmount("skinShopGetCoinAmount", 250.0f),
      RandomUnlockPriceMultiplierAfterBuy("randomUnlockPriceMultiplierAfterBuy", 2),
      FreeUndoCount("freeUndoCount", 1),
      FreePopOneCount("freePopOneCount", 1),
      FreeRainbowBallCount("freeRainbowBallCount", 1),
      SpecialOfferCooldown("specialOfferCooldown", 60.0f),
      InitialCoinAmount("initialCoinAmount", 80.0f) {}
