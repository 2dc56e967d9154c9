/*
 * Carries an offer's coin amount and ready-made price text to its popup, as a queued popup request
 * under the "SpecialOffer" content type.
 */
#pragma once

#include <string>

#include "navigation/PopupParams.h"

class SpecialOfferPopupParams : public PopupParams {
public:
    static inline const std::string ContentType = "SpecialOffer";

    SpecialOfferPopupParams(float coinAmount, std::string priceText)
        : PopupParams(ContentType, ::NavigationType::Queue, {}, false, true),
          CoinAmount(coinAmount),
          PriceText(std::move(priceText)) {}

    float CoinAmount = 0.0f;
    std::string PriceText;
};
