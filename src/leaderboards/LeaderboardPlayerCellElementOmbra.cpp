/*
 * Adds a flag and an avatar to the base row: each view refresh runs the base class first, then
 * sets both sprites.
 */
#include "leaderboards/LeaderboardPlayerCellElementOmbra.h"

#include "engine/ui/Image.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"

void LeaderboardPlayerCellElementOmbra::SetPictures(engine::ui::Image* flag,
                                                    engine::ui::Image* profilePicture) {
    _flag = flag;
    _profilePicture = profilePicture;
}

void LeaderboardPlayerCellElementOmbra::HandleView(int index, bool isPlayer) {
    LeaderboardPlayerCellElement::HandleView(index, isPlayer);
    // The cast gives null for missing data or another row type; both images then get a null
    // sprite, so nothing of an earlier row stays.
    const auto* row = dynamic_cast<const LeaderboardEntryModelOmbra*>(Data().get());
    if (engine::ui::Image* flag = _flag.Get()) flag->SetSprite(row ? row->FlagSprite : nullptr);
    if (engine::ui::Image* picture = _profilePicture.Get())
        picture->SetSprite(row ? row->ProfilePicture : nullptr);
}
