#pragma once

#include "engine/Resources.h"
#include "engine/ui/RecyclingListCell.h"

// The templates of the leaderboard screens' lists and tabs: a player row, a league row with the
// reward, a zone row and a tab button. A row is 1000 x 110 with its face drawn at twice its units,
// so its fonts read as the leaderboard's sizes (25 and 20) at the phone's scale.
class LeaderboardRows {
public:
    static constexpr float kRowWidth = 1000.0f;
    static constexpr float kRowHeight = 110.0f;
    static constexpr float kSpacing = 10.0f;

    static const engine::ui::ListCellTemplate& Row();
    static const engine::ui::ListCellTemplate& LeagueRow();
    static const engine::ui::ListCellTemplate& ZoneRow();
    static const engine::ObjectTemplate& Tab();
};
