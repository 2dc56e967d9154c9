/*
 * Hands the popup settings to the base and keeps the offer's numbers just as given, with no range
 * check; the total price is taken as the caller computed it, not derived from the amount.
 */
#include "economy/energy/BuyEnergyPopupParams.h"

#include <utility>

BuyEnergyPopupParams::BuyEnergyPopupParams(int buyAmount, int adRewardAmount, int totalPrice,
                                           int remainingTime, ShopItemType itemType, std::string contentType,
                                           ::NavigationType navigationType,
                                           OpeningAnimation customOpeningAnimation, bool forceShow,
                                           bool showBackgroundImage)
    : PopupParams(std::move(contentType), navigationType, std::move(customOpeningAnimation), forceShow,
                  showBackgroundImage),
      BuyAmount(buyAmount),
      AdRewardAmount(adRewardAmount),
      TotalPrice(totalPrice),
      RemainingTime(remainingTime),
      ItemType(itemType) {}
