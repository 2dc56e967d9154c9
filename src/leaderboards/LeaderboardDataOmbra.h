#pragma once

#include <string>

#include "leaderboards/LeaderboardDataBase.h"
#include "leaderboards/LeaderboardProfileOmbra.h"

// The game's player data for the leaderboards: adds the avatar and the profile record sent with
// every refresh and increase request.
class LeaderboardDataOmbra : public LeaderboardDataBase<LeaderboardDataOmbra> {
public:
    static inline const std::string ProfilePictureKey = "leaderboard_profilePicture";

    // The saved avatar index, else the one the leaderboard controller's avatars give the player id
    // (0 while there is no controller).
    int ProfilePicture() const;
    void SetProfilePicture(int profilePicture);

    // Built fresh: the region of the held Regional leaderboard wins over the stored one.
    LeaderboardProfileOmbra ProfileOmbra() const;
    std::string SerializedPlayerProfile() override;
};
