#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "leaderboards/CountryFlagsContainer.h"
#include "leaderboards/KorLeaderboardController.h"
#include "leaderboards/PlayerIconContainer.h"

// The game's leaderboard controller: rows with names, flags, avatars and the coins per rank, and
// the score increase of every joined leaderboard.
class LeaderboardControllerOmbra : public KorLeaderboardController {
public:
    using KorLeaderboardController::IncreaseScore;

    // The flag and avatar sets, set with the scene.
    void SetContainers(CountryFlagsContainer countryFlags, PlayerIconContainer characterIcons);
    const CountryFlagsContainer& CountryFlags() const { return _countryFlagsContainer; }
    const PlayerIconContainer& CharacterIcons() const { return _characterIconContainer; }

    // Raises every joined leaderboard that has not ended by delta, then hands the league's fresh
    // view data to OnIncreaseResultReceived.
    void IncreaseScore(std::int64_t delta);

    std::shared_ptr<LeaderboardEntryModel> GetLeaderboardEntryParam(const Leaderboard& leaderboard,
                                                                    const LeaderboardProfile& row) override;
    // The coins the rank earns when the leaderboard ends: 0 or a multiple of 10.
    int GetReward(const Leaderboard& leaderboard, int rank) override;

protected:
    virtual void OnIncreaseResultReceived(bool succeed, const std::optional<LeaderboardParamsList>& params);

private:
    int AvatarIndexOf(const LeaderboardProfile& row) const;

    CountryFlagsContainer _countryFlagsContainer;
    PlayerIconContainer _characterIconContainer;
};
