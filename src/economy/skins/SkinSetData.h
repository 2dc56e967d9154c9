#pragma once

#include <memory>

#include "economy/skins/UnlockType.h"
#include "engine/render/Sprite.h"
#include "gamedata/BallSetID.h"

// One ball set of the catalogue, with its shop icon (none when the set has no icon).
class SkinSetData {
public:
    SkinSetData(BallSetID setId, ::UnlockType unlockType, std::shared_ptr<const engine::Sprite> image)
        : SetID(setId), Image(std::move(image)), UnlockType(unlockType) {}
    virtual ~SkinSetData() = default;

    BallSetID SetID;
    std::shared_ptr<const engine::Sprite> Image;
    // Recomputed from the player data at each refresh.
    bool IsUnlocked = false;
    ::UnlockType UnlockType;
};
