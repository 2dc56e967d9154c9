#pragma once

#include "leaderboards/LeaderboardPlayerCellElement.h"

namespace engine::ui {
class Image;
}

// The game's leaderboard row: with the player's flag and avatar.
class LeaderboardPlayerCellElementOmbra : public LeaderboardPlayerCellElement {
public:
    // Set with the scene.
    void SetPictures(engine::ui::Image* flag, engine::ui::Image* profilePicture);

protected:
    void HandleView(int index, bool isPlayer) override;

private:
    engine::ObjectRef<engine::ui::Image> _flag;
    engine::ObjectRef<engine::ui::Image> _profilePicture;
};
