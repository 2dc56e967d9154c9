/*
 * Ties the offer's amount and kind to the content type that ContinueOfferBehaviour waits for, and
 * hands the remaining navigation settings to PopupParams.
 */
#include "gameplay/level/ContinueOfferPopupParams.h"

#include <utility>

#include "navigation/ContentTypes.h"

// The leading :: on the type is needed because the member ContinueOfferType hides the enum's name
// inside the class.
ContinueOfferPopupParams::ContinueOfferPopupParams(std::int32_t bonusAmount,
                                                   ::ContinueOfferType continueOfferType,
                                                   ::NavigationType navigationType,
                                                   OpeningAnimation customOpeningAnimation, bool forceShow,
                                                   bool showBackgroundImage)
    : PopupParams(ContentTypes::ContinueOfferPopup, navigationType, std::move(customOpeningAnimation),
                  forceShow, showBackgroundImage),
      BonusAmount(bonusAmount),
      ContinueOfferType(continueOfferType) {}
