/*
 * Joins popup settings and an item sale in one object, so BuyPowerUpPopup can hand it directly to
 * ItemSaleView.
 */
#pragma once

#include <string>

#include "gamedata/ItemSale.h"
#include "navigation/PopupParams.h"

class BuyPowerUpPopupParams : public PopupParams, public ItemSale {
public:
    static inline const std::string ContentType = "BuyPowerUpPopup";

    /* The sale is taken by value and moved into the ItemSale base; the popup is queued by default. */
    explicit BuyPowerUpPopupParams(ItemSale sale, ::NavigationType navigationType = ::NavigationType::Queue,
                                   OpeningAnimation customOpeningAnimation = {}, bool forceShow = false,
                                   bool showBackgroundImage = true)
        : PopupParams(ContentType, navigationType, std::move(customOpeningAnimation), forceShow,
                      showBackgroundImage),
          ItemSale(std::move(sale)) {}
};
