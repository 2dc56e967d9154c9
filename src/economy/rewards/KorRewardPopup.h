/*
 * Declares the reward popup that fills itself from KorRewardPopupParams and logs an error for
 * other parameters.
 */
#pragma once

#include <memory>

#include "economy/rewards/KorRewardPopupBase.h"

// "KorRewardPopup": the plain reward popup.
class KorRewardPopup : public KorRewardPopupBase {
public:
    using KorRewardPopupBase::Open;
    void Open(std::shared_ptr<PopupParams> params) override;
};
