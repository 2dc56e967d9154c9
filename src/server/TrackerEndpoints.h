#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace server {

class FormFields;
class GameStore;
class LeagueSeasons;
class ServerSettings;

// The game-manager endpoints under "/tracker": the login, which creates a player on first contact,
// and the reports, each checked and stored as received.
class TrackerEndpoints {
public:
    TrackerEndpoints(GameStore& store, LeagueSeasons& seasons, const ServerSettings& settings);

    static bool Knows(std::string_view endpoint);
    // The answer of a request already checked for its key and game id. Throws RequestError.
    nlohmann::ordered_json Handle(std::string_view endpoint, const FormFields& form, std::int64_t nowMs);

private:
    nlohmann::ordered_json Initialize(const FormFields& form, std::int64_t nowMs);
    nlohmann::ordered_json Report(std::string_view endpoint, const FormFields& form, std::int64_t nowMs);

    GameStore& _store;
    LeagueSeasons& _seasons;
    const ServerSettings& _settings;
};

}  // namespace server
