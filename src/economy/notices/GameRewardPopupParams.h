/*
 * Carries a reward with its own title and message to the popup; the base class takes the reward,
 * this one the texts.
 */
#pragma once

#include <string>

#include "economy/rewards/KorRewardPopupParams.h"
#include "economy/rewards/RewardModel.h"

// Opens a reward popup with its own title and message.
class GameRewardPopupParams : public KorRewardPopupParams {
public:
    struct PopupTextViewContent {
        std::string Title;
        std::string Message;
    };

    GameRewardPopupParams(RewardModel reward, PopupTextViewContent contentOverride)
        : KorRewardPopupParams(std::move(reward)), _contentOverride(std::move(contentOverride)) {}

    // A reference into this object, valid only while the parameters live.
    const PopupTextViewContent& ContentOverride() const { return _contentOverride; }

private:
    PopupTextViewContent _contentOverride;
};
