/*
 * Carries one server ranking row between the JSON reader and the code that uses it.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

// One ranking row as the server sends it; "playerData" holds that player's profile JSON.
class LeaderboardProfileDTO {
public:
    std::int64_t PlayerId() const { return _playerId; }
    void SetPlayerId(std::int64_t value) { _playerId = value; }
    std::uint32_t Rank() const { return _rank; }
    void SetRank(std::uint32_t value) { _rank = value; }
    std::uint32_t Score() const { return _score; }
    void SetScore(std::uint32_t value) { _score = value; }
    // The text is a JSON document of its own and has to be parsed separately.
    const std::string& PlayerProfile() const { return _playerData; }
    void SetPlayerProfile(std::string value) { _playerData = std::move(value); }

    // Being a friend lets it write the private fields; the JSON library finds it by
    // argument-dependent lookup.
    friend void from_json(const nlohmann::json& json, LeaderboardProfileDTO& value);

private:
    std::int64_t _playerId = 0;
    std::uint32_t _rank = 0;
    std::uint32_t _score = 0;
    std::string _playerData;
};
