#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace server {

// The server's own settings: a JSON file with the game's id and secret key under the names the game
// uses ("gameId", "secretKey", and the same environment overrides), the country every player is
// placed in, and the game settings and remote settings that the login answer hands out.
// The secret key is kept in memory only; it is never logged or written anywhere.
class ServerSettings {
public:
    int GameId = 0;
    std::string SecretKey;
    std::string CountryCode;
    // The game settings record, as the login answer carries it.
    nlohmann::json GameSettings = nlohmann::json::object();
    // The flat object of named values the game's remote variables read.
    nlohmann::json RemoteSettings = nlohmann::json::object();

    // The file, with the environment's overrides of the game id and key. Throws std::invalid_argument
    // naming what is wrong: a file that cannot be read or is not such an object, a game id of 0 or an
    // empty key (requests could then not be checked).
    static ServerSettings Load(const std::filesystem::path& file);
    // The values of one JSON text, without the environment and without the checks of Load.
    static ServerSettings Parse(std::string_view text);

    // The game's leaderboards are set up only when both the game settings and the remote switch say so;
    // rewards are handed out only then.
    bool LeaderboardsOn() const;
    // The secret key of a request matches, compared in constant time.
    bool IsSecretKey(std::string_view candidate) const;
};

}  // namespace server
