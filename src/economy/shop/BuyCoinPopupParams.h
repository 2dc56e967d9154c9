/*
 * Carries one coin pack to BuyCoinPopup: the id it is bought by and the two texts on display.
 */
#pragma once

#include <string>

#include "navigation/PopupParams.h"

class BuyCoinPopupParams : public PopupParams {
public:
    static inline const std::string ContentType = "BuyCoinPopup";

    // The popup is queued with its background by default. Amount and price arrive as finished
    // texts, so the caller formats the coin count beforehand.
    BuyCoinPopupParams(std::string coinPackId, std::string coinPackValue, std::string coinPackAmount,
                       ::NavigationType navigationType = ::NavigationType::Queue,
                       OpeningAnimation customOpeningAnimation = {}, bool forceShow = false,
                       bool showBackgroundImage = true)
        : PopupParams(ContentType, navigationType, std::move(customOpeningAnimation), forceShow,
                      showBackgroundImage),
          CoinPackId(std::move(coinPackId)),
          CoinPackValue(std::move(coinPackValue)),
          CoinPackAmount(std::move(coinPackAmount)) {}

    // The pack's product id, its store price text and its coin count as text.
    std::string CoinPackId;
    // Passes through PriceText::Shown before it is displayed.
    std::string CoinPackValue;
    // Displayed exactly as given.
    std::string CoinPackAmount;
};
