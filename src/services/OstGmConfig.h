#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/OstLog.h"
#include "engine/Event.h"

// The game-manager client's configuration of this installation: the identity sent with the login
// and the install facts the reports use. Persisted values are read from the preference store on
// every access. The secret key lives only in memory: it is never logged or stored.
class OstGmConfig {
public:
    static constexpr const char* kSavedDeviceIdKey = "gmDeviceId";
    static constexpr const char* kIsFirstTimeKey = "gmIsFirstTime";
    static constexpr const char* kInitialLaunchTimeKey = "gmInitialLaunchTime";
    static constexpr const char* kLastActiveAtKey = "gmLastActiveAt";
    static constexpr const char* kAdvertisingIdKey = "gmAdvertisingId";
    static constexpr const char* kAdvertisingIdUpdatedKey = "gmAdvertisingIdUpdated";
    static constexpr const char* kIsAttributionUpdatedKey = "gmIsAttributionUpdated";
    static constexpr const char* kIsPushTokenSentKey = "gmIsPushTokenSent";
    static constexpr const char* kConversionDataKey = "gmConversionData";
    static constexpr const char* kRefSourceKey = "gmRefSource";
    static constexpr const char* kRefCampaignKey = "gmRefCampaign";
    static constexpr const char* kRefAdGroupKey = "gmRefAdGroup";
    static constexpr const char* kRefCreativeKey = "gmRefCreative";
    static constexpr const char* kPushTokenKey = "gmPushToken";
    // The platform's advertising id for users who limited ad tracking.
    static constexpr const char* kZeroedAdvertisingId = "00000000-0000-0000-0000-000000000000";

    // Raised when a usable advertising id has been stored.
    static inline engine::Event<> AdvertisingIdReceived;

    OstGmConfig(int gameId, std::string secretKey);

    int GameId = 0;
    std::string SecretKey;
    // Set when the advertising id lookup answered, also with the zeroed id.
    bool IsAdvertisingIdReceived = false;
    std::string DeviceId;
    std::string DeviceModel;
    std::string DeviceOs;
    std::string Language;
    // True on the first run after installation.
    bool IsFirstSession = false;
    int AbTestId = 0;
    int AbTestGroup = 0;

    const OstLog& Log() const { return _log; }

    std::string SavedDeviceId() const;
    void SetSavedDeviceId(std::string_view value);
    // The current UTC time when missing or unreadable.
    DateTime InitialLaunchTime() const;
    void SetInitialLaunchTime(DateTime value);
    DateTime LastActiveAt() const;
    void SetLastActiveAt(DateTime value);
    // Null until the platform delivered one; empty when the user limited tracking.
    std::optional<std::string> AdvertisingId() const;
    void SetAdvertisingId(std::string_view value);
    bool IsAdvertisingIdUpdated() const;
    void SetIsAdvertisingIdUpdated(bool value);
    bool IsAttributionUpdated() const;
    void SetIsAttributionUpdated(bool value);
    bool IsPushTokenSent() const;
    void SetIsPushTokenSent(bool value);
    std::optional<std::string> ConversionData() const;
    void SetConversionData(std::string_view value);
    std::optional<std::string> RefSource() const;
    void SetRefSource(std::string_view value);
    std::optional<std::string> RefCampaign() const;
    void SetRefCampaign(std::string_view value);
    std::optional<std::string> RefAdGroup() const;
    void SetRefAdGroup(std::string_view value);
    std::optional<std::string> RefCreative() const;
    void SetRefCreative(std::string_view value);
    std::optional<std::string> PushToken() const;
    void SetPushToken(std::string_view value);

    // 1 on an iPhone, 2 on Android, otherwise OstGm::SimulatePlatform.
    int PlatformId() const;
    int Environment() const { return 3; }
    // The application's version as a number. A version text that is not a plain decimal number
    // gives its leading decimal number ("1.2.0" gives 1.2) with a warning, or 0 with an error.
    float ClientVersion() const;
    // Whole days since the first launch.
    int UserAge() const;

    // Runs the advertising id lookup again; the id, or empty when the lookup failed.
    std::string GetAdvertisingId();
    std::string GetNonEmptyRefSource() const;
    void OnAdvertisingIdReceived(std::string_view id, bool trackingEnabled = true,
                                 std::optional<std::string> error = std::nullopt);

private:
    std::string TryGetAdvertisingIdForAndroid();

    OstLog _log;
};
