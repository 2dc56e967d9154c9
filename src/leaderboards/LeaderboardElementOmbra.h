#pragma once

#include "leaderboards/LeaderboardElement.h"

// The game's tab: league rows carry the coins their rank earns.
class LeaderboardElementOmbra : public LeaderboardElement {
public:
    // Set with the scene: the row template of a league.
    void SetLeagueCell(const engine::ui::ListCellTemplate* leagueCell) { _leagueCell = leagueCell; }

    const engine::ui::ListCellTemplate* GetCell() const override;

private:
    const engine::ui::ListCellTemplate* _leagueCell = nullptr;
};
