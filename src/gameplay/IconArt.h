#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "gamedata/RewardChestType.h"

// Draws the built-in icons of the rewards: the two chests closed and open, coins, infinite energy
// and the undo power-up.
class IconArt {
public:
    static constexpr int kSize = 128;

    static std::shared_ptr<engine::Image> Chest(RewardChestType type, bool open);
    static std::shared_ptr<engine::Image> Coin();
    static std::shared_ptr<engine::Image> InfiniteEnergy();
    static std::shared_ptr<engine::Image> Undo();
};
