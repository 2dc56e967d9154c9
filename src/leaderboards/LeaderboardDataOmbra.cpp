/*
 * Supplies the avatar index and the profile text for the local player. Both prefer one source and
 * fall back to another: a saved avatar before one picked by player id, and the held Regional
 * leaderboard's region before the stored one. The profile is rebuilt on each call, so changed
 * preferences take effect on the next request.
 */
#include "leaderboards/LeaderboardDataOmbra.h"

#include "core/KorTypeMapper.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardMappers.h"
#include "leaderboards/LeaderboardMode.h"

int LeaderboardDataOmbra::ProfilePicture() const {
    // Testing for the key, not the value, keeps a saved index 0 distinct from nothing saved.
    if (platform::Preferences::HasKey(ProfilePictureKey))
        return platform::Preferences::GetInt(ProfilePictureKey);
    const LeaderboardControllerOmbra* controller = LeaderboardControllerOmbra::Instance();
    return controller ? controller->CharacterIcons().GetRandomIcon(SeededRandom::SeedOf(OstGm::PlayerId()))
                      : 0;
}

void LeaderboardDataOmbra::SetProfilePicture(int profilePicture) {
    platform::Preferences::SetInt(ProfilePictureKey, profilePicture);
}

LeaderboardProfileOmbra LeaderboardDataOmbra::ProfileOmbra() const {
    std::string region = Region();
    if (const LeaderboardControllerOmbra* controller = LeaderboardControllerOmbra::Instance()) {
        if (const auto regional =
                controller->GetLeaderboardByMode(static_cast<int>(LeaderboardMode::Regional))) {
            region = regional->Data.Region;
        }
    }
    LeaderboardProfileOmbra profile;
    profile.SetData(OstGm::PlayerId(), 0, 0, PlayerName(), 0, region, ProfilePicture());
    return profile;
}

std::string LeaderboardDataOmbra::SerializedPlayerProfile() {
    // Registration has to come before the mapper lookup; repeated calls return at once.
    LeaderboardMappers::Register();
    return KorTypeMapper::GetMapper<LeaderboardProfileOmbra, std::string>()->Map(ProfileOmbra());
}
