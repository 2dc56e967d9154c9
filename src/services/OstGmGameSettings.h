#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The game settings record the server sends with its login answer ("gameSettings"), merged into the
// local one. A text field left out of the server's JSON reads as null and is not taken.
class OstGmGameSettings {
public:
    OstGmGameSettings() = default;
    OstGmGameSettings(std::string appStoreId, bool legacyMarketingEnabled, bool subscriptionEnabled,
                      bool persistentProgressEnabled);

    // The record keyed by field name; nullopt when the value is not such a record (not an object, or a
    // field of the wrong kind).
    static std::optional<OstGmGameSettings> FromJson(const nlohmann::json& json);
    // The same for JSON text; nullopt for text that is not JSON.
    static std::optional<OstGmGameSettings> FromJsonText(std::string_view text);

    void CopyFrom(const OstGmGameSettings& other);

    const std::optional<std::string>& AdjustFirstOpenEventToken() const { return adjustFirstOpenEvent; }
    const std::optional<std::string>& AdjustFirstLevelCompletedEvent() const {
        return adjustFirstLevelCompletedEvent;
    }
    const std::optional<std::string>& AdjustInterstitialAttemptEvent() const {
        return adjustInterstitialAttemptEvent;
    }
    const std::optional<std::string>& AdjustInterstitialShowEvent() const {
        return adjustInterstitialShowEvent;
    }
    const std::optional<std::string>& AdjustRewardedShowEvent() const { return adjustRewardedShowEvent; }
    const std::optional<std::string>& AdjustPaymentInitEventToken() const { return adjustPaymentInitEvent; }
    const std::optional<std::string>& AdjustGiftEventToken() const { return adjustGiftEvent; }
    float MinClientVersion() const { return minClientVersion; }
    // Empty when null.
    std::string AppStoreId() const { return appStoreId.value_or(""); }
    bool TrackProgress() const { return trackProgress; }
    bool PushEnabled() const { return pushEnabled; }
    bool LiveTuneEnabled() const { return liveTuneEnabled; }
    bool SubscriptionEnabled() const { return subscriptionEnabled; }
    bool LeaderboardEnabled() const { return leaderboardEnabled; }
    bool LegacyMarketingEnabled() const { return legacyMarketingEnabled; }

    std::optional<std::string> adjustFirstOpenEvent;
    std::optional<std::string> adjustFirstLevelCompletedEvent;
    std::optional<std::string> adjustInterstitialAttemptEvent;
    std::optional<std::string> adjustInterstitialShowEvent;
    std::optional<std::string> adjustRewardedShowEvent;
    std::optional<std::string> adjustPaymentInitEvent;
    std::optional<std::string> adjustGiftEvent;
    float minClientVersion = 0.0f;
    std::optional<std::string> appStoreId;
    bool trackProgress = false;
    bool pushEnabled = false;
    bool liveTuneEnabled = false;
    bool subscriptionEnabled = false;
    bool leaderboardEnabled = false;
    bool legacyMarketingEnabled = false;
    // Local only: never taken from the server.
    bool PersistentProgressEnabled = false;
};
