/*
 * Collects the identity and install facts of this installation, keeping the lasting ones in the
 * preference store and the rest in memory. The constructor settles the device id and the
 * first-session flag, and the accessors below go straight to the store through a few small
 * helpers, so separate instances see the same persisted values. OnAdvertisingIdReceived records
 * the result of an id lookup, which the login waits for on iOS and then sends. PlatformId,
 * ClientVersion and UserAge are worked out anew on each call.
 */
#include "services/OstGmConfig.h"

#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "core/BoolText.h"
#include "core/DateTimeText.h"
#include "platform/AppInfo.h"
#include "platform/DeviceInfo.h"
#include "platform/Preferences.h"
#include "services/DeviceUtility.h"
#include "services/OstGm.h"

using platform::Preferences;

namespace {

// Keeps "never stored" apart from "stored as empty", which GetString alone would not show.
std::optional<std::string> ReadNullableText(const char* key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    return Preferences::GetString(key);
}

// A missing key reads as false, and so does any stored number other than 1.
bool ReadFlag(const char* key) {
    return Preferences::GetInt(key, 0) == 1;
}

void WriteFlag(const char* key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

// The fallback is not written back, so a missing date gives a later time on each read.
DateTime ReadDate(const char* key) {
    DateTime date;
    if (Preferences::HasKey(key) &&
        DateTimeText::TryParseBritishLongDate(Preferences::GetString(key), date)) {
        return date;
    }
    return DateTime::UtcNow();
}

// The format has to stay the one ReadDate parses; otherwise stored dates would silently read as
// the current time.
void WriteDate(const char* key, DateTime value) {
    Preferences::SetString(key, DateTimeText::ToBritishLongDate(value));
}

}  // namespace

OstGmConfig::OstGmConfig(int gameId, std::string secretKey)
    : GameId(gameId), SecretKey(std::move(secretKey)), _log("OstGmConfig", DebugLevels::Debug) {
    // The saved id wins, so the installation keeps its identity between runs; the device is asked
    // only when nothing is saved.
    DeviceId = SavedDeviceId();
    if (DeviceId.empty()) {
        DeviceId = DeviceUtility::GetDeviceUniqueId();
        SetSavedDeviceId(DeviceId);
    }
    Language = platform::DeviceInfo::Language();
    DeviceModel = DeviceUtility::GetDeviceModel();
    DeviceOs = DeviceUtility::GetDeviceOs();
    // Only the presence of the key counts, not its value. It is written at once, so a second
    // instance built during the first run already reports that this is not the first session.
    if (Preferences::HasKey(kIsFirstTimeKey)) {
        IsFirstSession = false;
    } else {
        IsFirstSession = true;
        Preferences::SetInt(kIsFirstTimeKey, 0);
        // Written on the first run only; UserAge counts from this date.
        SetInitialLaunchTime(DateTime::UtcNow());
    }
    TryGetAdvertisingIdForAndroid();
}

std::string OstGmConfig::SavedDeviceId() const {
    return Preferences::GetString(kSavedDeviceIdKey);
}

void OstGmConfig::SetSavedDeviceId(std::string_view value) {
    Preferences::SetString(kSavedDeviceIdKey, value);
}

DateTime OstGmConfig::InitialLaunchTime() const {
    return ReadDate(kInitialLaunchTimeKey);
}

void OstGmConfig::SetInitialLaunchTime(DateTime value) {
    WriteDate(kInitialLaunchTimeKey, value);
}

// Gives the current time until a pause or quit has stored a date.
DateTime OstGmConfig::LastActiveAt() const {
    return ReadDate(kLastActiveAtKey);
}

void OstGmConfig::SetLastActiveAt(DateTime value) {
    WriteDate(kLastActiveAtKey, value);
}

std::optional<std::string> OstGmConfig::AdvertisingId() const {
    return ReadNullableText(kAdvertisingIdKey);
}

void OstGmConfig::SetAdvertisingId(std::string_view value) {
    Preferences::SetString(kAdvertisingIdKey, value);
}

bool OstGmConfig::IsAdvertisingIdUpdated() const {
    return ReadFlag(kAdvertisingIdUpdatedKey);
}

// The login sets this once the server has accepted a request that carried the id.
void OstGmConfig::SetIsAdvertisingIdUpdated(bool value) {
    WriteFlag(kAdvertisingIdUpdatedKey, value);
}

bool OstGmConfig::IsAttributionUpdated() const {
    return ReadFlag(kIsAttributionUpdatedKey);
}

void OstGmConfig::SetIsAttributionUpdated(bool value) {
    WriteFlag(kIsAttributionUpdatedKey, value);
}

bool OstGmConfig::IsPushTokenSent() const {
    return ReadFlag(kIsPushTokenSentKey);
}

void OstGmConfig::SetIsPushTokenSent(bool value) {
    WriteFlag(kIsPushTokenSentKey, value);
}

std::optional<std::string> OstGmConfig::ConversionData() const {
    return ReadNullableText(kConversionDataKey);
}

void OstGmConfig::SetConversionData(std::string_view value) {
    Preferences::SetString(kConversionDataKey, value);
}

std::optional<std::string> OstGmConfig::RefSource() const {
    return ReadNullableText(kRefSourceKey);
}

void OstGmConfig::SetRefSource(std::string_view value) {
    Preferences::SetString(kRefSourceKey, value);
}

std::optional<std::string> OstGmConfig::RefCampaign() const {
    return ReadNullableText(kRefCampaignKey);
}

void OstGmConfig::SetRefCampaign(std::string_view value) {
    Preferences::SetString(kRefCampaignKey, value);
}

std::optional<std::string> OstGmConfig::RefAdGroup() const {
    return ReadNullableText(kRefAdGroupKey);
}

void OstGmConfig::SetRefAdGroup(std::string_view value) {
    Preferences::SetString(kRefAdGroupKey, value);
}

std::optional<std::string> OstGmConfig::RefCreative() const {
    return ReadNullableText(kRefCreativeKey);
}

void OstGmConfig::SetRefCreative(std::string_view value) {
    Preferences::SetString(kRefCreativeKey, value);
}

std::optional<std::string> OstGmConfig::PushToken() const {
    return ReadNullableText(kPushTokenKey);
}

void OstGmConfig::SetPushToken(std::string_view value) {
    Preferences::SetString(kPushTokenKey, value);
}

int OstGmConfig::PlatformId() const {
    if (platform::AppInfo::IsIos()) return 1;
    if (platform::AppInfo::IsAndroid()) return 2;
    return OstGm::SimulatePlatform;
}

float OstGmConfig::ClientVersion() const {
    const std::string& version = platform::AppInfo::Version();
    float value = 0.0f;
    const char* end = version.data() + version.size();
    // Parsing ignores the locale, and the fixed format excludes exponents: "1e5" is read as 1 with
    // a warning, while "v1.2" has no leading number and gives 0 with an error.
    const auto [stop, error] = std::from_chars(version.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{}) {
        _log.Error(
            fmt::format("Application version \"{}\" is not a number; the client version is 0", version));
        return 0.0f;
    }
    // Text left over after the number is tolerated, and the part already read is returned.
    if (stop != end) {
        _log.Warning(
            fmt::format("Application version \"{}\" is not a plain decimal number; the client version is {}",
                        version, value));
    }
    return value;
}

int OstGmConfig::UserAge() const {
    const TimeSpan age = DateTime::UtcNow() - InitialLaunchTime();
    // The cast drops the fraction: 47 hours give 1 day. With no stored launch date both times are
    // practically the same and the age is 0.
    return static_cast<int>(age.count() / DateTime::TicksPerDay);
}

std::string OstGmConfig::GetAdvertisingId() {
    return TryGetAdvertisingIdForAndroid();
}

std::string OstGmConfig::GetNonEmptyRefSource() const {
    const std::optional<std::string> source = RefSource();
    // A source that was never stored and one stored as empty both count as organic.
    return source && !source->empty() ? *source : "Organic";
}

void OstGmConfig::OnAdvertisingIdReceived(std::string_view id, bool trackingEnabled,
                                          std::optional<std::string>) {
    _log.Debug(
        fmt::format("Advertising Id Received. Id: {}, TrackingEnabled: {}", id, BoolText(trackingEnabled)));
    // Set before the id is examined, because any reply ends the login's wait on iOS, the zeroed id
    // included.
    IsAdvertisingIdReceived = true;
    if (id == kZeroedAdvertisingId) {
        // Storing an empty text overwrites an id from an earlier run, and the login then leaves
        // the field out. The event is not raised, since there is no usable id.
        SetAdvertisingId("");
        return;
    }
    SetAdvertisingId(id);
    // Raised after storing, so handlers can read the new id through AdvertisingId.
    AdvertisingIdReceived.Raise();
}

std::string OstGmConfig::TryGetAdvertisingIdForAndroid() {
    // The desktop has no advertising id service: the lookup fails softly, storing nothing.
    _log.Warning(
        "Failed to fetch Advertising Id for Android. The exception was: "
        "no advertising id service on this device");
    return "";
}
