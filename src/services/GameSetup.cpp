/*
 * Builds the client's setup in layers: built-in defaults first, then the values of a JSON file,
 * then environment variables. Load finds the file through AssetsFolder, hands its text to Parse
 * and finally calls ApplyEnvironment, so the environment has the last word. Parse reports bad text
 * by throwing, and Load turns that into a logged error and the defaults.
 */
#include "services/GameSetup.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/Log.h"

namespace {

using Json = nlohmann::json;

// Relies on Linux's /proc. On failure the empty path makes AssetsFolder probe "../../assets"
// relative to the working directory.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

// This file sits in src/services of the source tree.
std::filesystem::path SourceTreeAssets() {
    // Three steps up from the file: /work/src/services/GameSetup.cpp gives /work, hence
    // /work/assets. Moving this file to another depth means changing the count.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

template <typename T>
void Read(const Json& json, const char* key, T& field) {
    // An absent key keeps the field's default, but a key holding null counts as present and
    // throws, because null converts to none of the field types used here.
    const auto it = json.find(key);
    if (it == json.end()) return;
    try {
        field = it->get<T>();
    } catch (const Json::exception&) {
        throw std::invalid_argument(fmt::format("\"{}\" has the wrong kind of value", key));
    }
}

// Keeps unset apart from set but empty: an empty RINGBALLS_GM_BASE_URL still replaces the file's
// address and so forces offline mode.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::filesystem::path GameSetup::AssetsFolder() {
    // A non-empty variable wins without a check that the folder exists.
    if (const std::optional<std::string> folder = Environment(kAssetsVariable); folder && !folder->empty()) {
        return *folder;
    }
    std::error_code error;
    // For /app/build/bin/game this is /app/build/bin/../../assets, normalized to /app/assets.
    const std::filesystem::path nextToExecutable = ExecutableFolder() / ".." / ".." / "assets";
    if (std::filesystem::is_directory(nextToExecutable, error)) return nextToExecutable.lexically_normal();
    return SourceTreeAssets();
}

GameSetup GameSetup::Load() {
    return Load(AssetsFolder() / kFileName);
}

GameSetup GameSetup::Load(const std::filesystem::path& file) {
    GameSetup setup;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::Log::Error(
            fmt::format("GameSetup: cannot read \"{}\"; using the offline defaults", file.string()));
    } else {
        std::ostringstream text;
        text << stream.rdbuf();
        try {
            // Assigned only once Parse has returned, so a file that fails halfway leaves no
            // partial values. An empty file ends up in the catch as "not JSON".
            setup = Parse(text.str());
        } catch (const std::invalid_argument& error) {
            engine::Log::Error(fmt::format("GameSetup: \"{}\" is not usable ({}); using the offline defaults",
                                           file.string(), error.what()));
        }
    }
    // Runs after a failed read too, so the environment alone can supply a server address.
    setup.ApplyEnvironment();
    return setup;
}

GameSetup GameSetup::Parse(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument("not JSON");
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    GameSetup setup;
    Read(json, "gameId", setup.GameId);
    Read(json, "secretKey", setup.SecretKey);
    Read(json, "attributionDevKey", setup.AttributionDevKey);
    Read(json, "baseUrl", setup.BaseUrl);
    Read(json, "appStoreId", setup.Settings.AppStoreId);
    Read(json, "persistentProgressEnabled", setup.Settings.PersistentProgressEnabled);
    Read(json, "subscriptionEnabled", setup.Settings.SubscriptionEnabled);
    Read(json, "legacyMarketingEnabled", setup.Settings.LegacyMarketingEnabled);
    Read(json, "androidStorePagePrefix", setup.AndroidStorePagePrefix);
    Read(json, "iosStorePagePrefix", setup.IosStorePagePrefix);
    return setup;
}

void GameSetup::ApplyEnvironment() {
    if (const std::optional<std::string> baseUrl = Environment(kBaseUrlVariable)) BaseUrl = *baseUrl;
    if (const std::optional<std::string> secretKey = Environment(kSecretKeyVariable)) SecretKey = *secretKey;
    if (const std::optional<std::string> devKey = Environment(kAttributionDevKeyVariable)) {
        AttributionDevKey = *devKey;
    }
    if (const std::optional<std::string> gameId = Environment(kGameIdVariable)) {
        int value = 0;
        const char* end = gameId->data() + gameId->size();
        const auto [stop, error] = std::from_chars(gameId->data(), end, value);
        // The whole text must be one int: "12x" stops early, an empty value or " 12" does not
        // parse, and an overflowing number sets the error. GameId is written only on success.
        if (error == std::errc{} && stop == end) {
            GameId = value;
        } else {
            engine::Log::Error(fmt::format("GameSetup: {} \"{}\" is not an integer; the game id stays {}",
                                           kGameIdVariable, *gameId, GameId));
        }
    }
}
