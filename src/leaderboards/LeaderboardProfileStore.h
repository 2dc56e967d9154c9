#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/profile/IProfileStore.h"

// The profile popups' name and avatar, kept in the leaderboards' player data, with the leaderboard
// controller's avatars.
class LeaderboardProfileStore : public IProfileStore {
public:
    std::string PlayerName() const override;
    void SetPlayerName(const std::string& name) override;
    int ProfilePicture() const override;
    void SetProfilePicture(int index) override;
    // None while there is no leaderboard controller.
    std::vector<std::shared_ptr<engine::Sprite>> Avatars() const override;
};
