#pragma once

#include <memory>

#include "economy/skins/SkinSetData.h"

// A ball set unlocked by reaching a player level; -1 for the set given on the first run.
class ProgressSkinSetData : public SkinSetData {
public:
    ProgressSkinSetData(BallSetID setId, int requiredLevel, std::shared_ptr<const engine::Sprite> image)
        : SkinSetData(setId, ::UnlockType::Progress, std::move(image)), RequiredLevel(requiredLevel) {}

    int RequiredLevel;
};
