#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "server/PlayerRecord.h"

namespace server {

class FormFields;
class GameStore;
class LeagueSeasons;
class ServerSettings;

// The leaderboard endpoints under "/leaderboard": the refresh (the player's boards of the running
// season and the rewards not handed out yet), the rankings, and the score increase.
class LeaderboardEndpoints {
public:
    LeaderboardEndpoints(GameStore& store, LeagueSeasons& seasons, const ServerSettings& settings);

    static bool Knows(std::string_view endpoint);
    // The answer of a request already checked for its game id. Throws RequestError.
    nlohmann::ordered_json Handle(std::string_view endpoint, const FormFields& form, std::int64_t nowMs);

private:
    nlohmann::ordered_json Refresh(const PlayerRecord& player, const FormFields& form, std::int64_t nowMs);
    nlohmann::ordered_json RankingList(const PlayerRecord& player, const FormFields& form,
                                       std::int64_t nowMs);
    nlohmann::ordered_json IncreaseScore(const PlayerRecord& player, const FormFields& form,
                                         std::int64_t nowMs);

    GameStore& _store;
    LeagueSeasons& _seasons;
    const ServerSettings& _settings;
};

}  // namespace server
