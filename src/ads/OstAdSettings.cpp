/*
 * Turns parsed JSON into the ad settings. FromJson walks the sections and hands the nested ones to
 * the readers above it, which fetch values through Member. A missing key leaves the default, while
 * a value of the wrong type throws with its path, so a caller gets either a full record or an
 * exception.
 */
#include "ads/OstAdSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include <fmt/format.h>

namespace {

using Json = nlohmann::json;

// Returns a null value for a missing key, which callers recognize by testing the type. That value
// is static because the function returns a reference. An explicit null in the JSON is not treated
// as missing: its type differs from the one asked for, so it throws.
const Json& Member(const Json& json, const char* key, Json::value_t type, const std::string& where) {
    static const Json none;
    const auto found = json.find(key);
    if (found == json.end()) return none;
    // The library stores a number such as 5 as an integer, so any number is accepted where a float
    // is asked for.
    if (found->type() != type && !(type == Json::value_t::number_float && found->is_number())) {
        throw std::runtime_error(fmt::format("\"{}{}\" has the wrong type", where, key));
    }
    return *found;
}

// A missing flag reads as false.
bool ReadBool(const Json& json, const char* key, const std::string& where) {
    const Json& value = Member(json, key, Json::value_t::boolean, where);
    return value.is_boolean() && value.get<bool>();
}

// Names must match exactly, including case; an unknown one throws instead of being skipped, so a
// misspelled environment does not go unnoticed.
AdEnvironment EnvironmentNamed(const std::string& name, const std::string& where) {
    if (name == "Test") return AdEnvironment::Test;
    if (name == "Production") return AdEnvironment::Production;
    throw std::runtime_error(fmt::format("\"{}\" is no environment (at \"{}\")", name, where));
}

PlatformSettings::Platforms ReadPlatforms(const Json& json, const char* key, const std::string& where) {
    PlatformSettings::Platforms platforms;
    const Json& map = Member(json, key, Json::value_t::object, where);
    if (map.is_null()) return platforms;
    // The path grows with each level for the error texts: a GameId of the wrong type under Test is
    // reported as "AdUnitKeys.app.IOS.Test.GameId" for an application called "app".
    const std::string inner = where + key + ".";
    for (const auto& [name, unit] : map.items()) {
        if (!unit.is_object())
            throw std::runtime_error(fmt::format("\"{}{}\" is not an object", inner, name));
        const Json& gameId = Member(unit, "GameId", Json::value_t::string, inner + name + ".");
        // A missing GameId still creates the entry, with an empty text.
        platforms[EnvironmentNamed(name, inner)] =
            AdUnit{gameId.is_string() ? gameId.get<std::string>() : ""};
    }
    return platforms;
}

ConsentSettings ReadConsent(const Json& json, const char* key) {
    ConsentSettings settings;
    const Json& record = Member(json, key, Json::value_t::object, "");
    if (record.is_null()) return settings;
    const std::string where = std::string(key) + ".";
    const Json& locations = Member(record, "Locations", Json::value_t::array, where);
    if (locations.is_array()) {
        for (const Json& code : locations) {
            // One entry that is not text rejects the whole configuration.
            if (!code.is_string())
                throw std::runtime_error(fmt::format("\"{}Locations\" holds a non-text", where));
            settings.Locations.push_back(code.get<std::string>());
        }
    }
    settings.AutoConsent = ReadBool(record, "AutoConsent", where);
    return settings;
}

}  // namespace

OstAdSettings OstAdSettings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the ad settings are not a JSON object");
    OstAdSettings settings;
    const Json& keys = Member(json, "AdUnitKeys", Json::value_t::object, "");
    if (keys.is_object()) {
        for (const auto& [applicationId, platforms] : keys.items()) {
            const std::string where = "AdUnitKeys." + applicationId + ".";
            if (!platforms.is_object())
                throw std::runtime_error(fmt::format("\"{}\" is not an object", where));
            // Created before its platforms are read, so an application with none of them still
            // gets an entry, with three empty maps.
            PlatformSettings& entry = settings.AdUnitKeys[applicationId];
            entry.IOS = ReadPlatforms(platforms, "IOS", where);
            entry.Android = ReadPlatforms(platforms, "Android", where);
            entry.Desktop = ReadPlatforms(platforms, "Desktop", where);
        }
    }
    settings.GDPR = ReadConsent(json, "GDPR");
    settings.CCPA = ReadConsent(json, "CCPA");
    const Json& banner = Member(json, "BannerAdSettings", Json::value_t::object, "");
    if (banner.is_object()) {
        settings.BannerSettings.DisableBannerInitialization =
            ReadBool(banner, "DisableBannerInitialization", "BannerAdSettings.");
    }
    const Json& rewarded = Member(json, "RewardedVideoAdSettings", Json::value_t::object, "");
    if (rewarded.is_object()) {
        settings.RewardedSettings.ExtendNextInterstitialDateByRewardedDuration =
            ReadBool(rewarded, "ExtendNextInterstitialDateByRewardedDuration", "RewardedVideoAdSettings.");
    }
    return settings;
}
