/*
 * Chooses the league row template for league data and the base template otherwise, including while
 * no data is set.
 */
#include "leaderboards/LeaderboardElementOmbra.h"

#include "leaderboards/LeaderboardMode.h"

const engine::ui::ListCellTemplate* LeaderboardElementOmbra::GetCell() const {
    const bool league = Data() && Data()->Mode == static_cast<int>(LeaderboardMode::League);
    return league ? _leagueCell : LeaderboardElement::GetCell();
}
