/*
 * Turns the server's JSON into a settings record and merges such a record into another. Text goes
 * through FromJsonText to FromJson, where the Read helpers fill a default record field by field
 * and one badly typed field rejects it all. CopyFrom then decides for each kind of field whether a
 * value that was left out keeps or replaces the one already there.
 */
#include "services/OstGmGameSettings.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

using Json = nlohmann::json;

// A field of the wrong kind makes the whole value no game settings record.
struct WrongKind {};

// Leaves the field as it is when the name is absent or null, so the record's default survives; a
// present value that is not a string ends the whole read.
void ReadText(const Json& json, const char* name, std::optional<std::string>& field) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_string()) throw WrongKind{};
    field = it->get<std::string>();
}

void ReadFlag(const Json& json, const char* name, bool& field) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    // There is no conversion: a 1 or the text "true" counts as the wrong kind.
    if (!it->is_boolean()) throw WrongKind{};
    field = it->get<bool>();
}

void ReadFloat(const Json& json, const char* name, float& field) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    // Whole numbers pass as well, so both 2 and 2.5 are accepted.
    if (!it->is_number()) throw WrongKind{};
    field = it->get<float>();
}

}  // namespace

OstGmGameSettings::OstGmGameSettings(std::string appStoreId, bool legacyMarketingEnabled,
                                     bool subscriptionEnabled, bool persistentProgressEnabled)
    : appStoreId(std::move(appStoreId)),
      subscriptionEnabled(subscriptionEnabled),
      legacyMarketingEnabled(legacyMarketingEnabled),
      PersistentProgressEnabled(persistentProgressEnabled) {}

std::optional<OstGmGameSettings> OstGmGameSettings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    OstGmGameSettings settings;
    // WrongKind thrown by a helper lands in the catch below, so fields read before the bad one are
    // dropped with the local record and no half-filled settings reach the caller.
    try {
        ReadText(json, "adjustFirstOpenEvent", settings.adjustFirstOpenEvent);
        ReadText(json, "adjustFirstLevelCompletedEvent", settings.adjustFirstLevelCompletedEvent);
        ReadText(json, "adjustInterstitialAttemptEvent", settings.adjustInterstitialAttemptEvent);
        ReadText(json, "adjustInterstitialShowEvent", settings.adjustInterstitialShowEvent);
        ReadText(json, "adjustRewardedShowEvent", settings.adjustRewardedShowEvent);
        ReadText(json, "adjustPaymentInitEvent", settings.adjustPaymentInitEvent);
        ReadText(json, "adjustGiftEvent", settings.adjustGiftEvent);
        ReadFloat(json, "minClientVersion", settings.minClientVersion);
        ReadText(json, "appStoreId", settings.appStoreId);
        ReadFlag(json, "trackProgress", settings.trackProgress);
        ReadFlag(json, "pushEnabled", settings.pushEnabled);
        ReadFlag(json, "liveTuneEnabled", settings.liveTuneEnabled);
        ReadFlag(json, "subscriptionEnabled", settings.subscriptionEnabled);
        ReadFlag(json, "leaderboardEnabled", settings.leaderboardEnabled);
        ReadFlag(json, "legacyMarketingEnabled", settings.legacyMarketingEnabled);
    } catch (const WrongKind&) {
        return std::nullopt;
    }
    return settings;
}

std::optional<OstGmGameSettings> OstGmGameSettings::FromJsonText(std::string_view text) {
    // With exceptions turned off, the parser marks bad text as discarded instead of throwing.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return FromJson(json);
}

void OstGmGameSettings::CopyFrom(const OstGmGameSettings& other) {
    const auto take = [](std::optional<std::string>& mine, const std::optional<std::string>& theirs) {
        // An empty string that was sent is still a value and replaces the old one; null alone is
        // passed over.
        if (theirs) mine = theirs;
    };
    take(adjustFirstOpenEvent, other.adjustFirstOpenEvent);
    take(adjustFirstLevelCompletedEvent, other.adjustFirstLevelCompletedEvent);
    take(adjustInterstitialAttemptEvent, other.adjustInterstitialAttemptEvent);
    take(adjustInterstitialShowEvent, other.adjustInterstitialShowEvent);
    take(adjustRewardedShowEvent, other.adjustRewardedShowEvent);
    take(adjustPaymentInitEvent, other.adjustPaymentInitEvent);
    take(adjustGiftEvent, other.adjustGiftEvent);
    // Zero is what a record without a version holds, so it keeps the present minimum: merging 0
    // into 1.5 leaves 1.5, merging 2 gives 2.
    if (std::fabs(other.minClientVersion) > std::numeric_limits<float>::denorm_min()) {
        minClientVersion = other.minClientVersion;
    }
    take(appStoreId, other.appStoreId);
    // Flags carry no sign of having been left out: one missing from the JSON arrives as false and
    // switches the local one off.
    trackProgress = other.trackProgress;
    pushEnabled = other.pushEnabled;
    liveTuneEnabled = other.liveTuneEnabled;
    subscriptionEnabled = other.subscriptionEnabled;
    leaderboardEnabled = other.leaderboardEnabled;
    legacyMarketingEnabled = other.legacyMarketingEnabled;
}
