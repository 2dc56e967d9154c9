/*
 * Forwards the name and the avatar index to the LeaderboardDataOmbra singleton and takes the
 * avatars from the controller, so the store keeps no state of its own.
 */
#include "leaderboards/LeaderboardProfileStore.h"

#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"

std::string LeaderboardProfileStore::PlayerName() const {
    return LeaderboardDataOmbra::Instance().PlayerName();
}

void LeaderboardProfileStore::SetPlayerName(const std::string& name) {
    LeaderboardDataOmbra::Instance().SetPlayerName(name);
}

int LeaderboardProfileStore::ProfilePicture() const {
    return LeaderboardDataOmbra::Instance().ProfilePicture();
}

void LeaderboardProfileStore::SetProfilePicture(int index) {
    LeaderboardDataOmbra::Instance().SetProfilePicture(index);
}

std::vector<std::shared_ptr<engine::Sprite>> LeaderboardProfileStore::Avatars() const {
    const LeaderboardControllerOmbra* controller = LeaderboardControllerOmbra::Instance();
    // The returned vector is a copy that shares ownership of the sprites, so a caller can hold it
    // independently of the controller.
    return controller ? controller->CharacterIcons().Icons : std::vector<std::shared_ptr<engine::Sprite>>{};
}
