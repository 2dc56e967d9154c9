#include "leaderboards/LeaderboardControllerOmbra.h"

#include <cmath>

#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"
#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeaderboardProfileOmbra.h"
#include "leaderboards/SeededRandom.h"
#include "services/InternetConnectionController.h"

namespace {
// The widths of these constants decide the last digit before the final rounding.
constexpr double kEulerA = 0.57721;
constexpr float kEulerB = 0.57721f;
constexpr float kHarmonic23 = 3.7342916f;
constexpr float kWeightA = 3.0f / 7.0f;
constexpr float kWeightB = 0.5714286f;

// The products of the harmonic approximation; 64-bit so that counts too large for the formula stay defined.
float HalfReciprocal(std::int64_t n) {
    return 1.0f / static_cast<float>(2 * n);
}
float TwelfthSquareReciprocal(std::int64_t n) {
    return 1.0f / static_cast<float>(12 * n * n);
}
}  // namespace

void LeaderboardControllerOmbra::SetContainers(CountryFlagsContainer countryFlags,
                                               PlayerIconContainer characterIcons) {
    _countryFlagsContainer = std::move(countryFlags);
    _characterIconContainer = std::move(characterIcons);
}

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
    entry->PlayerScore = static_cast<float>(row.Score());
    entry->PlayerId = row.PlayerId();
    entry->PlayerName = row.IsPlayer() ? LeaderboardDataOmbra::Instance().PlayerName() : row.playerName;
    entry->FlagSprite = _countryFlagsContainer.GetFlag(row.region);
    const int avatar = AvatarIndexOf(row);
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
    return _characterIconContainer.GetRandomIcon(SeededRandom::SeedOf(row.PlayerId()));
}

int LeaderboardControllerOmbra::GetReward(const Leaderboard& leaderboard, int rank) {
    const int rewardedCount = leaderboard.Data.RewardedPlayerCount;
    if (rank < 1 || rank > rewardedCount) return 0;
    const int total = leaderboard.Data.TotalReward.Soft();

    const std::int64_t n = static_cast<std::int64_t>(rewardedCount) + 23;
    const float logN = std::log(static_cast<float>(n));
    const double denominatorA = static_cast<double>(logN) + kEulerA + static_cast<double>(HalfReciprocal(n)) -
                                static_cast<double>(TwelfthSquareReciprocal(n)) -
                                static_cast<double>(kHarmonic23);
    const float weightA = 1.0f / static_cast<float>(static_cast<std::int64_t>(rank) + 23);
    const double shareA = static_cast<double>(weightA) / denominatorA * total * static_cast<double>(kWeightA);

    const std::int64_t m = static_cast<std::int64_t>(rewardedCount) + 1;
    const float denominatorB =
        std::log(static_cast<float>(m)) + kEulerB + HalfReciprocal(m) - TwelfthSquareReciprocal(m) - 1.0f;
    const float weightB = 1.0f / static_cast<float>(static_cast<std::int64_t>(rank) + 1);
    const float shareB = weightB / denominatorB * static_cast<float>(total) * kWeightB;

    const float sum = static_cast<float>(shareA + static_cast<double>(shareB));
    const float tens = std::nearbyint(std::nearbyint(sum) / 10.0f);
    return static_cast<int>(tens) * 10;
}

void LeaderboardControllerOmbra::OnIncreaseResultReceived(
    bool /*succeed*/, const std::optional<LeaderboardParamsList>& /*params*/) {}
