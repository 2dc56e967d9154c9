/*
 * Sends score increases for the joined leaderboards and builds the rows that the leaderboard
 * screens show. After an increase it asks for the league's view data and passes the outcome to the
 * virtual OnIncreaseResultReceived. Rows combine ranking data with local sources: the player's own
 * name and avatar come from LeaderboardDataOmbra, and the sprites from the two containers set with
 * the scene.
 */
#include "leaderboards/LeaderboardControllerOmbra.h"

#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"
#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeaderboardProfileOmbra.h"
#include "leaderboards/LeagueRankReward.h"
#include "leaderboards/SeededRandom.h"
#include "services/InternetConnectionController.h"

void LeaderboardControllerOmbra::SetContainers(CountryFlagsContainer countryFlags,
                                               PlayerIconContainer characterIcons) {
    _countryFlagsContainer = std::move(countryFlags);
    _characterIconContainer = std::move(characterIcons);
}

// Being offline, disabled or given a delta of 0 ends the call silently. In those cases, and when
// no league is held, OnIncreaseResultReceived is not called.
void LeaderboardControllerOmbra::IncreaseScore(std::int64_t delta) {
    if (!InternetConnectionController::HasConnection()) return;
    if (!IsEnabled() || delta == 0) return;
    IncreaseScore(delta, LeaderboardDataOmbra::Instance().LeagueIds().Values());
    if (const auto league = GetLeaderboardByMode(static_cast<int>(LeaderboardMode::League))) {
        GetLeaderboardData(
            [this](bool succeed, const std::optional<LeaderboardParamsList>& params) {
                OnIncreaseResultReceived(succeed, params);
            },
            false, {league->LeaderboardId()});
    }
}

std::shared_ptr<LeaderboardEntryModel> LeaderboardControllerOmbra::GetLeaderboardEntryParam(
    const Leaderboard& leaderboard, const LeaderboardProfile& row) {
    auto entry = std::make_shared<LeaderboardEntryModelOmbra>();
    entry->PlayerRank = row.Rank();
    // A float holds every whole number exactly only up to 16777216, so a score of 16777217 is
    // shown as 16777216.
    entry->PlayerScore = static_cast<float>(row.Score());
    entry->PlayerId = row.PlayerId();
    // The own row takes the locally kept name, so a rename shows without waiting for the ranking
    // row to change.
    entry->PlayerName = row.IsPlayer() ? LeaderboardDataOmbra::Instance().PlayerName() : row.playerName;
    entry->FlagSprite = _countryFlagsContainer.GetFlag(row.region);
    const int avatar = AvatarIndexOf(row);
    // AvatarIndexOf checks the index stored in the row, not the locally saved one it may return
    // instead, so the range is tested again here. Outside it the row keeps a null picture.
    if (avatar >= 0 && avatar < _characterIconContainer.Count()) {
        entry->ProfilePicture = _characterIconContainer[static_cast<std::size_t>(avatar)];
    }
    entry->RankReward = GetReward(leaderboard, static_cast<int>(row.Rank()));
    return entry;
}

int LeaderboardControllerOmbra::AvatarIndexOf(const LeaderboardProfile& row) const {
    const auto* profile = dynamic_cast<const LeaderboardProfileOmbra*>(&row);
    if (profile && profile->profilePicture >= 0 &&
        profile->profilePicture < _characterIconContainer.Count()) {
        return row.IsPlayer() ? LeaderboardDataOmbra::Instance().ProfilePicture() : profile->profilePicture;
    }
    // Used for a row of another profile type or with an index outside the container. Seeding with
    // the player id ties the choice to the player, not to the row's position.
    return _characterIconContainer.GetRandomIcon(SeededRandom::SeedOf(row.PlayerId()));
}

int LeaderboardControllerOmbra::GetReward(const Leaderboard& leaderboard, int rank) {
    return LeagueRankReward::Coins(leaderboard.Data.RewardedPlayerCount, leaderboard.Data.TotalReward.Soft(),
                                   rank);
}

void LeaderboardControllerOmbra::OnIncreaseResultReceived(
    bool /*succeed*/, const std::optional<LeaderboardParamsList>& /*params*/) {}
