#pragma once

#include <string>

#include "economy/chests/LevelReward.h"
#include "gamedata/RewardChestType.h"
#include "navigation/ContentTypes.h"
#include "navigation/PopupParams.h"

// The chest popup's request: the entry to show and whose chest it is. A queue entry with the view's
// own opening and the background shown.
class ChestPopupParam : public PopupParams {
public:
    ChestPopupParam(LevelReward reward, RewardChestType type)
        : PopupParams(ContentTypes::ChestRewardPopup, ::NavigationType::Queue, {}, false, true),
          Reward(std::move(reward)),
          Type(type) {}

    LevelReward Reward;
    RewardChestType Type;
};
