#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "services/GameSettings.h"

// The values the game-manager client is set up with: a JSON file of the game, "config/game.json"
// in the assets folder, with environment overrides.
//
// The assets folder is the first that exists of: $RINGBALLS_ASSETS; "../../assets" from the
// executable's folder; the source tree's "assets". The environment variables RINGBALLS_GM_BASE_URL,
// RINGBALLS_GM_GAME_ID, RINGBALLS_GM_SECRET_KEY and RINGBALLS_ATTRIBUTION_DEV_KEY replace the file's
// values. An empty base address means offline: the game runs on its defaults (or the cached remote
// settings).
//
// The secret key and the attribution developer key are kept in memory only: never logged, shown or
// stored.
class GameSetup {
public:
    static constexpr const char* kFileName = "config/game.json";
    static constexpr const char* kAssetsVariable = "RINGBALLS_ASSETS";
    static constexpr const char* kBaseUrlVariable = "RINGBALLS_GM_BASE_URL";
    static constexpr const char* kGameIdVariable = "RINGBALLS_GM_GAME_ID";
    static constexpr const char* kSecretKeyVariable = "RINGBALLS_GM_SECRET_KEY";
    static constexpr const char* kAttributionDevKeyVariable = "RINGBALLS_ATTRIBUTION_DEV_KEY";

    int GameId = 0;
    std::string SecretKey;
    // The install-attribution SDK's developer key; empty until one is supplied.
    std::string AttributionDevKey;
    // The game-manager server's tracker address; empty for offline.
    std::string BaseUrl;
    GameSettings Settings;
    // Store page addresses; the store id is appended.
    static constexpr const char* kAndroidStorePagePrefix = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kIosStorePagePrefix = "https://apps.apple.com/app/id";
    std::string AndroidStorePagePrefix = kAndroidStorePagePrefix;
    std::string IosStorePagePrefix = kIosStorePagePrefix;

    bool IsOffline() const { return BaseUrl.empty(); }

    static std::filesystem::path AssetsFolder();
    // The file in the assets folder with the environment's overrides. A missing or unreadable file
    // logs an error and leaves the offline defaults, so the game still starts.
    static GameSetup Load();
    static GameSetup Load(const std::filesystem::path& file);
    // The values of one JSON text, without overrides. Throws std::invalid_argument naming what is wrong
    // for text that is not JSON, not an object, or a known key of the wrong kind.
    static GameSetup Parse(std::string_view text);

    // Applies RINGBALLS_GM_BASE_URL, RINGBALLS_GM_GAME_ID, RINGBALLS_GM_SECRET_KEY and
    // RINGBALLS_ATTRIBUTION_DEV_KEY where set; a game id that is not an integer logs an error and keeps
    // the file's.
    void ApplyEnvironment();
};
