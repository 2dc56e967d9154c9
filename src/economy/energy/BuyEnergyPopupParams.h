#pragma once

#include <string>

#include "gamedata/ShopItemType.h"
#include "navigation/PopupParams.h"

// What the buy-energy popup offers: the missing units for coins, or fewer units for a video.
class BuyEnergyPopupParams : public PopupParams {
public:
    BuyEnergyPopupParams(int buyAmount, int adRewardAmount, int totalPrice, int remainingTime,
                         ShopItemType itemType, std::string contentType,
                         ::NavigationType navigationType = ::NavigationType::Queue,
                         OpeningAnimation customOpeningAnimation = {}, bool forceShow = false,
                         bool showBackgroundImage = true);

    int BuyAmount = 0;
    // Before the popup clamps it to BuyAmount.
    int AdRewardAmount = 0;
    int TotalPrice = 0;
    // Seconds left on the energy counter when the popup was asked for.
    int RemainingTime = 0;
    ShopItemType ItemType = ShopItemType::Energy;
};
