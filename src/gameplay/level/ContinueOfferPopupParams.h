/*
 * Carries the size and kind of the bonus on offer, together with the base class's navigation
 * settings, to the popup that shows it.
 */
#pragma once

#include <cstdint>

#include "gameplay/level/ContinueOfferType.h"
#include "navigation/PopupParams.h"

// The continue offer's popup: the moves or seconds offered.
class ContinueOfferPopupParams : public PopupParams {
public:
    ContinueOfferPopupParams(std::int32_t bonusAmount, ::ContinueOfferType continueOfferType,
                             ::NavigationType navigationType = ::NavigationType::Queue,
                             OpeningAnimation customOpeningAnimation = {}, bool forceShow = false,
                             bool showBackgroundImage = true);

    // Counted in the unit ContinueOfferType names: 5 means five moves with Move and five seconds
    // with Time.
    std::int32_t BonusAmount = 0;
    ::ContinueOfferType ContinueOfferType = ::ContinueOfferType::Move;
};
