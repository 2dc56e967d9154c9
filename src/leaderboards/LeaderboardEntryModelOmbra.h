#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "leaderboards/LeaderboardEntryModel.h"

// The game's leaderboard row: with the coins the rank earns, the flag and the avatar.
struct LeaderboardEntryModelOmbra : LeaderboardEntryModel {
    int PlayerLevel = 0;
    int RankReward = 0;
    std::shared_ptr<engine::Sprite> FlagSprite;
    std::shared_ptr<engine::Sprite> ProfilePicture;
};
