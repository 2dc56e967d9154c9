/*
 * Checks what the configuration takes from the device, what it keeps in the preference store, and
 * how game settings from the server are merged into local ones. Several tests build a second
 * configuration or change a stored value behind an existing one, which shows that the store and
 * not the object holds the state. The device and app values are process-wide, so the fixture sets
 * them before a test and resets them after it.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/DateTimeText.h"
#include "engine/HeadlessApp.h"
#include "platform/AppInfo.h"
#include "platform/DeviceInfo.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using platform::AppInfo;
using platform::Preferences;

namespace {

struct OstGmConfigTest : ::testing::Test {
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        // The German locale is what makes Language come out as "German"; the model and system
        // names are made up so that they can be compared exactly.
        platform::DeviceInfo::SetOverrides({"de_DE.UTF-8", "Test Model", "Test OS"});
    }
    void TearDown() override {
        OstLog::IsDebugModeOn = false;
        AppInfo::ResetToDefaults();
        platform::DeviceInfo::SetOverrides({});
    }

    test::LogCapture log;
    engine::HeadlessApp app;
};

}  // namespace

TEST_F(OstGmConfigTest, FirstRunWritesTheInstallFactsAndASecondRunReadsThem) {
    const OstGmConfig first(12, "key");
    EXPECT_TRUE(first.IsFirstSession);
    // The default of -1 tells a written 0 from a key that was not written at all.
    EXPECT_EQ(Preferences::GetInt(OstGmConfig::kIsFirstTimeKey, -1), 0);
    EXPECT_EQ(Preferences::GetString(OstGmConfig::kInitialLaunchTimeKey),
              DateTimeText::ToBritishLongDate(DateTime::UtcNow()));
    EXPECT_EQ(first.DeviceId, platform::DeviceInfo::InstallId());
    EXPECT_EQ(first.SavedDeviceId(), first.DeviceId);
    EXPECT_EQ(first.GameId, 12);
    EXPECT_EQ(first.Language, "German");
    EXPECT_EQ(first.DeviceModel, "Test Model");
    EXPECT_EQ(first.DeviceOs, "Test OS");
    EXPECT_EQ(first.UserAge(), 0);

    // An id unlike the one from the platform shows that the second run takes the stored id and
    // does not ask for a new one.
    Preferences::SetString(OstGmConfig::kSavedDeviceIdKey, "kept-id");
    const OstGmConfig second(12, "key");
    EXPECT_FALSE(second.IsFirstSession);
    EXPECT_EQ(second.DeviceId, "kept-id");
}

// A failed lookup returns an empty text but leaves AdvertisingId() without a value. That differs
// from an id that was received and stored empty, where the value is present and
// IsAdvertisingIdReceived is true.
TEST_F(OstGmConfigTest, TheAdvertisingIdLookupFailsSoftlyOnTheDesktop) {
    OstGmConfig config(1, "key");
    EXPECT_EQ(config.GetAdvertisingId(), "");
    EXPECT_TRUE(
        log.Contains(LogChannel::Warning, "Failed to fetch Advertising Id for Android. The exception was: "));
    EXPECT_FALSE(config.IsAdvertisingIdReceived);
    EXPECT_FALSE(config.AdvertisingId().has_value());
}

TEST_F(OstGmConfigTest, TheZeroedAdvertisingIdIsStoredEmptyWithoutAnEvent) {
    OstGmConfig config(1, "key");
    int raised = 0;
    engine::Subscription events{OstGmConfig::AdvertisingIdReceived, [&raised] { ++raised; }};

    // The zeroed id still counts as received, so the flag is set, but listeners are not told. The
    // count moves to 1 only with the real id that follows.
    config.OnAdvertisingIdReceived(OstGmConfig::kZeroedAdvertisingId);
    EXPECT_TRUE(config.IsAdvertisingIdReceived);
    EXPECT_EQ(config.AdvertisingId(), "");
    EXPECT_EQ(raised, 0);

    config.OnAdvertisingIdReceived("ad-id");
    EXPECT_EQ(config.AdvertisingId(), "ad-id");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.Contains("Advertising Id Received. Id: ad-id, TrackingEnabled: True"));
}

TEST_F(OstGmConfigTest, StoredValuesGoThroughThePreferenceStore) {
    OstGmConfig config(1, "key");
    EXPECT_EQ(config.GetNonEmptyRefSource(), "Organic");
    EXPECT_FALSE(config.PushToken().has_value());
    EXPECT_FALSE(config.IsAttributionUpdated());

    config.SetRefSource("campaign-source");
    config.SetIsAttributionUpdated(true);
    config.SetIsAdvertisingIdUpdated(true);
    // Set to false on purpose: the store must then hold a 0, where a missing key would read as -1
    // below.
    config.SetIsPushTokenSent(false);
    config.SetPushToken("token");
    EXPECT_EQ(config.GetNonEmptyRefSource(), "campaign-source");
    EXPECT_EQ(Preferences::GetInt(OstGmConfig::kIsAttributionUpdatedKey), 1);
    EXPECT_EQ(Preferences::GetInt(OstGmConfig::kAdvertisingIdUpdatedKey), 1);
    EXPECT_EQ(Preferences::GetInt(OstGmConfig::kIsPushTokenSentKey, -1), 0);
    // A new object sees the flag, so it was read back from the store.
    EXPECT_TRUE(OstGmConfig(1, "key").IsAttributionUpdated());
    EXPECT_EQ(config.PushToken(), "token");
}

TEST_F(OstGmConfigTest, UserAgeCountsDayBoundariesSinceTheStoredLaunchDate) {
    const OstGmConfig config(1, "key");
    // Written after config was built, so UserAge has to read the store when it is called. Three
    // days back gives 3, and a text that is no date gives 0 instead of failing.
    Preferences::SetString(OstGmConfig::kInitialLaunchTimeKey,
                           DateTimeText::ToBritishLongDate(DateTime::UtcNow().AddDays(-3)));
    EXPECT_EQ(config.UserAge(), 3);
    Preferences::SetString(OstGmConfig::kInitialLaunchTimeKey, "not a date");
    EXPECT_EQ(config.UserAge(), 0);

    const DateTime paused = DateTime::Create(2026, 3, 7);
    // One object writes and another reads. The text keeps only the day, so the round trip is exact
    // just because paused is given without a time of day.
    OstGmConfig(1, "key").SetLastActiveAt(paused);
    EXPECT_EQ(Preferences::GetString(OstGmConfig::kLastActiveAtKey), "07 March 2026");
    EXPECT_EQ(config.LastActiveAt(), paused);
}

TEST_F(OstGmConfigTest, ClientVersionAndPlatformId) {
    const OstGmConfig config(1, "key");
    // A version with more than one point keeps its leading number, so 1.2.0 gives 1.2 with a
    // warning, while a text without a number gives 0 with an error. Clearing the log in each round
    // keeps one case's line from counting for the next.
    const struct {
        const char* version;
        float expected;
        bool warns;
        bool fails;
    } cases[] = {{"1.21", 1.21f, false, false}, {"1.2.0", 1.2f, true, false}, {"beta", 0.0f, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        log.Clear();
        AppInfo::SetVersion(c.version);
        EXPECT_FLOAT_EQ(config.ClientVersion(), c.expected);
        EXPECT_EQ(log.Contains(LogChannel::Warning, "is not a plain decimal number"), c.warns);
        EXPECT_EQ(log.Contains(LogChannel::Error, "is not a number"), c.fails);
    }

    const struct {
        platform::RuntimePlatform platform;
        int id;
    } platforms[] = {{platform::RuntimePlatform::IPhonePlayer, 1},
                     {platform::RuntimePlatform::Android, 2},
                     {platform::RuntimePlatform::Desktop, OstGm::SimulatePlatform}};
    for (const auto& p : platforms) {
        AppInfo::SetPlatform(p.platform);
        EXPECT_EQ(config.PlatformId(), p.id);
    }
    EXPECT_EQ(config.Environment(), 3);
}

TEST_F(OstGmConfigTest, ServerGameSettingsMergeByFixedRules) {
    OstGmGameSettings local("local-store", true, true, true);
    local.minClientVersion = 1.1f;
    local.adjustGiftEvent = "gift";

    const auto server = OstGmGameSettings::FromJsonText(R"({"minClientVersion":0,"trackProgress":true,
        "liveTuneEnabled":true,"adjustFirstOpenEvent":"open"})");
    ASSERT_TRUE(server.has_value());
    // A minimum version of 0 and texts the server leaves out do not replace local values, so 1.1,
    // the store id and the gift event stay. Switches are different: legacy marketing and
    // subscription are off after the merge, though the server's text does not name them.
    // PersistentProgressEnabled keeps its local value.
    local.CopyFrom(*server);
    EXPECT_FLOAT_EQ(local.MinClientVersion(), 1.1f);
    EXPECT_EQ(local.AppStoreId(), "local-store");
    EXPECT_EQ(local.AdjustGiftEventToken(), "gift");
    EXPECT_EQ(local.AdjustFirstOpenEventToken(), "open");
    EXPECT_TRUE(local.TrackProgress());
    EXPECT_TRUE(local.LiveTuneEnabled());
    EXPECT_FALSE(local.LegacyMarketingEnabled());
    EXPECT_FALSE(local.SubscriptionEnabled());
    EXPECT_TRUE(local.PersistentProgressEnabled);

    local.CopyFrom(
        *OstGmGameSettings::FromJsonText(R"({"minClientVersion":1.3,"appStoreId":"server-store"})"));
    EXPECT_FLOAT_EQ(local.MinClientVersion(), 1.3f);
    EXPECT_EQ(local.AppStoreId(), "server-store");
}

TEST_F(OstGmConfigTest, TextThatIsNoGameSettingsRecordIsRejected) {
    // The first three are empty, not JSON, or JSON of the wrong shape. The others each hold one
    // field of the wrong type: text for a number, a number for a switch, a number for a text.
    // Nothing is converted, and one such field rejects the whole record.
    for (const char* text : {"", "not json", "[]", R"({"minClientVersion":"1.2"})", R"({"trackProgress":1})",
                             R"({"appStoreId":5})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(OstGmGameSettings::FromJsonText(text).has_value());
    }
}
