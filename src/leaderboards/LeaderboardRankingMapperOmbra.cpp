/*
 * Turns a server ranking into the game's rows, kept in the order they arrive. Each profile text is
 * parsed on its own, so one that throws costs that row and not the whole ranking. PreviousRank is
 * not set here and stays 0.
 */
#include "leaderboards/LeaderboardRankingMapperOmbra.h"

#include <exception>
#include <memory>

#include "engine/Log.h"
#include "leaderboards/LeaderboardProfileMapperOmbra.h"

LeaderboardRankingData LeaderboardRankingMapperOmbra::Map(const LeaderboardRankingDTO& source) {
    LeaderboardRankingData data;
    data.Id = source.LeaderBoardId();
    LeaderboardProfileMapperOmbra reader;
    for (const LeaderboardProfileDTO& row : source.Players()) {
        std::optional<LeaderboardProfileOmbra> profile;
        try {
            profile = reader.Map(row.PlayerProfile());
        } catch (const std::exception&) {
            engine::Log::Warning("Can not parse leaderboard profile. " + row.PlayerProfile());
            continue;
        }
        // An empty optional drops the row without a warning, unlike the throw above.
        if (profile) data.Players.push_back(Row(row, *profile));
    }
    return data;
}

// Returned as the base type because LeaderboardRankingData keeps base pointers.
std::shared_ptr<LeaderboardProfile> LeaderboardRankingMapperOmbra::Row(
    const LeaderboardProfileDTO& row, const LeaderboardProfileOmbra& profile) {
    auto player = std::make_shared<LeaderboardProfileOmbra>();
    player->SetData(row.PlayerId(), row.Rank(), row.Score(), profile.playerName, profile.playerLevel,
                    profile.region, profile.profilePicture);
    return player;
}
