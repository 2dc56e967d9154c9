#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "gamedata/RewardChestType.h"

// Draws the built-in icons: the rewards (the two chests closed and open, coins, infinite energy, the undo
// power-up) and the interface's own, each drawing what it stands for.
class IconArt {
public:
    static constexpr int kSize = 128;

    static std::shared_ptr<engine::Image> Chest(RewardChestType type, bool open);
    static std::shared_ptr<engine::Image> Coin();
    static std::shared_ptr<engine::Image> InfiniteEnergy();
    static std::shared_ptr<engine::Image> Undo();

    // A heart: energy.
    static std::shared_ptr<engine::Image> Energy();
    // The score's five-pointed star.
    static std::shared_ptr<engine::Image> Star();
    // A hand pointing up with its index finger.
    static std::shared_ptr<engine::Image> Hand();
    // A clock face: seconds left.
    static std::shared_ptr<engine::Image> Clock();
    // A ball flying: throws left.
    static std::shared_ptr<engine::Image> Moves();
    // A green tick: done.
    static std::shared_ptr<engine::Image> Check();
    // White shapes, for a tint of their own: the main menu's tabs.
    static std::shared_ptr<engine::Image> PlayShape();
    static std::shared_ptr<engine::Image> BagShape();
    static std::shared_ptr<engine::Image> TrophyShape();
    static std::shared_ptr<engine::Image> BallShape();
};
