/*
 * Builds a ServerSettings value in two stages. Parse goes over the text twice, once with the
 * game's reader for the id and key and once as plain JSON for the remaining values. Load feeds a
 * file through Parse, lays the environment over the id and key, and only then insists that both
 * are present. The two queries at the end read the finished fields and change nothing.
 */
#include "server/ServerSettings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "services/GameSetup.h"

namespace server {
namespace {

// A missing key gives an empty object, so the caller can dump it as "{}" without a test. A key
// that is present with another type throws, and null counts as another type.
nlohmann::json ObjectAt(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end()) return nlohmann::json::object();
    if (!found->is_object()) throw std::invalid_argument(fmt::format("\"{}\" is not a JSON object", key));
    return *found;
}

// Only a JSON true counts as on: a missing key, 1 and "true" all read as off.
bool IsOn(const nlohmann::json& values, const char* key) {
    const auto found = values.find(key);
    return found != values.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

ServerSettings ServerSettings::Parse(std::string_view text) {
    // The game's own reader takes the id and the key, so the names and their checks are the game's.
    const GameSetup game = GameSetup::Parse(text);
    const nlohmann::json json = nlohmann::json::parse(text);
    ServerSettings settings;
    settings.GameId = game.GameId;
    settings.SecretKey = game.SecretKey;
    const auto country = json.find("countryCode");
    if (country != json.end()) {
        if (!country->is_string()) throw std::invalid_argument("\"countryCode\" is not a text");
        settings.CountryCode = country->get<std::string>();
    }
    settings.GameSettings = ObjectAt(json, "gameSettings");
    settings.RemoteSettings = ObjectAt(json, "remoteSettings");
    return settings;
}

ServerSettings ServerSettings::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::invalid_argument(fmt::format("cannot read \"{}\"", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    ServerSettings settings = Parse(text.str());

    // Seeded with the file's values, so these are what the environment overrides. The checks below
    // must stay after this step, or a file that leaves the key to the environment would be
    // refused.
    GameSetup overrides;
    overrides.GameId = settings.GameId;
    overrides.SecretKey = settings.SecretKey;
    overrides.ApplyEnvironment();
    settings.GameId = overrides.GameId;
    settings.SecretKey = overrides.SecretKey;
    if (settings.GameId == 0)
        throw std::invalid_argument(
            fmt::format("no game id: set \"gameId\" or {}", GameSetup::kGameIdVariable));
    if (settings.SecretKey.empty())
        throw std::invalid_argument(
            fmt::format("no secret key: set \"secretKey\" or {}", GameSetup::kSecretKeyVariable));
    return settings;
}

bool ServerSettings::LeaderboardsOn() const {
    return IsOn(GameSettings, "leaderboardEnabled") && IsOn(RemoteSettings, "leaderboardEnabled");
}

bool ServerSettings::IsSecretKey(std::string_view candidate) const {
    // Every byte of the longer text is looked at, whatever differs first.
    const std::size_t length = std::max(candidate.size(), SecretKey.size());
    // Unequal lengths must count from the start: the shorter text is padded with zero bytes below,
    // so "ab" and "ab" plus a zero byte would otherwise compare equal.
    unsigned difference = candidate.size() == SecretKey.size() ? 0u : 1u;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char a = i < candidate.size() ? candidate[i] : 0;
        const unsigned char b = i < SecretKey.size() ? SecretKey[i] : 0;
        // Bits are only ever added, so one differing byte keeps the result nonzero to the end.
        difference |= static_cast<unsigned>(a ^ b);
    }
    return difference == 0;
}

}  // namespace server
