/*
 * Checks where the remote settings provider gets its settings, from a login answer or from the
 * copy cached in preferences, and what its typed lookups make of them. Tests raise the login and
 * status events themselves, with no server involved, and then read the provider, the preferences
 * and the recorded events. Settings can be read as soon as the raising call returns, but the
 * initialized event follows one fixed step later, so Settle stands between the two. The flag of
 * that event tells whether settings were found.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "services/OstGmRemoteSettings.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using Json = nlohmann::json;
using Status = OstGm::InitializationStatus;
using platform::Preferences;

namespace {

struct RemoteSettingsTest : ::testing::Test {
    void SetUp() override { OstLog::IsDebugModeOn = true; }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    static OstRemoteSettingsProvider& Provider() { return OstGm::RemoteSettings(); }

    static void Login(const Json& answer) { OstGm::Initialized.Raise(answer, OstGmGameSettings()); }
    // The settings travel as text inside the answer, so the value under "settings" is a JSON
    // string and not a nested object.
    static void LoginWithSettings(const std::string& text) { Login(Json{{"settings", text}}); }

    // Steps past the provider's one fixed step.
    void Settle() { app.RunFor(0.1); }

    test::LogCapture log;
    engine::HeadlessApp app;
    std::vector<bool> initialized;
    std::vector<bool> received;
    // Declared after the vectors the callbacks write to, so the subscriptions are dropped before
    // the vectors are destroyed.
    engine::Subscription initializedEvents{Provider().Initialized,
                                           [this](bool ok) { initialized.push_back(ok); }};
    engine::Subscription receivedEvents{Provider().RemoteSettingsReceived,
                                        [this](bool ok) { received.push_back(ok); }};
};

}  // namespace

TEST_F(RemoteSettingsTest, LoginAnswerIsCachedAndInitialisesOneFixedStepLater) {
    int ran = 0;
    // Registered before initialisation, so it waits; the same call after initialisation runs its
    // callback at once, which takes ran from 1 to 2 without a step.
    Provider().DoAfterInitialized([&ran] { ++ran; });

    LoginWithSettings(R"({"level":7})");
    EXPECT_TRUE(Provider().IsRemoteSettingsReceived());
    EXPECT_EQ(received, std::vector<bool>{true});
    EXPECT_FALSE(Provider().IsInitialized());
    // The cache holds the settings text itself, not the whole login answer.
    EXPECT_EQ(Preferences::GetString(OstGmRemoteSettings::kRemoteSettingsKey), R"({"level":7})");
    EXPECT_EQ(Provider().GetInt("level", 0), 7);

    Settle();
    EXPECT_TRUE(Provider().IsInitialized());
    EXPECT_EQ(initialized, std::vector<bool>{true});
    EXPECT_EQ(ran, 1);

    Provider().DoAfterInitialized([&ran] { ++ran; });
    EXPECT_EQ(ran, 2);
}

TEST_F(RemoteSettingsTest, OfflineStartUsesTheCacheAndALaterLoginReplacesIt) {
    Preferences::SetString(OstGmRemoteSettings::kRemoteSettingsKey, R"({"level":3})");
    // Initializing does not touch the cache, since the login may still succeed; the next status,
    // which reports no connection, loads it.
    OstGm::StatusChanged.Raise(Status::Initializing);
    EXPECT_FALSE(Provider().IsRemoteSettingsReceived());

    OstGm::StatusChanged.Raise(Status::WaitingToConnectInternet);
    EXPECT_EQ(Provider().GetInt("level", 0), 3);
    Settle();
    EXPECT_EQ(initialized, std::vector<bool>{true});

    OstGm::StatusChanged.Raise(Status::Failed);  // the offline copy is loaded only once
    LoginWithSettings(R"({"level":9})");
    Settle();
    // One entry for the cached copy and one for the login. The Failed status in between adds none.
    EXPECT_EQ(received, (std::vector<bool>{true, true}));
    EXPECT_EQ(initialized, (std::vector<bool>{true, true}));
    EXPECT_EQ(Provider().GetInt("level", 0), 9);
    EXPECT_EQ(Preferences::GetString(OstGmRemoteSettings::kRemoteSettingsKey), R"({"level":9})");
}

TEST_F(RemoteSettingsTest, FailedLoginWithoutCacheInitialisesUnsuccessfully) {
    OstGm::StatusChanged.Raise(Status::Failed);
    Settle();
    EXPECT_FALSE(Provider().IsRemoteSettingsReceived());
    // Initialisation completes even with nothing to serve; the false in the event carries the bad
    // news, so waiting code is still released.
    EXPECT_TRUE(Provider().IsInitialized());
    EXPECT_EQ(initialized, std::vector<bool>{false});
}

// A login answer without usable settings never overwrites the cache and never leaves the provider
// waiting: it serves the cached copy, or nothing when there is none.
TEST_F(RemoteSettingsTest, BadSettingsInTheAnswerFallBackToTheCache) {
    // In order: no settings at all, text that is not JSON, JSON text holding an array or a number
    // instead of an object, and a value that is not text.
    const Json answers[] = {Json::object(), Json{{"settings", "not json"}}, Json{{"settings", "[1,2]"}},
                            Json{{"settings", "42"}}, Json{{"settings", nullptr}}};
    for (const bool cached : {true, false}) {
        for (const Json& answer : answers) {
            SCOPED_TRACE(answer.dump() + (cached ? " with a cache" : " without a cache"));
            // A new provider for each case, because the shared one would carry its received and
            // initialised state from case to case.
            OstGmRemoteSettings provider;
            std::vector<bool> done;
            engine::Subscription events{provider.Initialized, [&done](bool ok) { done.push_back(ok); }};
            Preferences::DeleteAll();
            if (cached) Preferences::SetString(OstGmRemoteSettings::kRemoteSettingsKey, R"({"level":3})");

            // Called directly instead of raising OstGm::Initialized, so the shared provider does
            // not take part and cannot write to the same cache key.
            provider.KorGmOnInitialized(answer, OstGmGameSettings());
            Settle();

            EXPECT_EQ(done, std::vector<bool>{cached});
            EXPECT_EQ(provider.IsRemoteSettingsReceived(), cached);
            // Without a cache the key must stay absent, which shows that the bad answer itself was
            // not stored.
            EXPECT_EQ(Preferences::HasKey(OstGmRemoteSettings::kRemoteSettingsKey), cached);
            if (cached) {
                EXPECT_EQ(provider.GetInt("level", 0), 3);
                EXPECT_EQ(Preferences::GetString(OstGmRemoteSettings::kRemoteSettingsKey), R"({"level":3})");
            }
        }
    }
}

TEST_F(RemoteSettingsTest, CorruptCacheIsReportedAndServesTheDefaults) {
    Preferences::SetString(OstGmRemoteSettings::kRemoteSettingsKey, "{broken");
    OstGm::StatusChanged.Raise(Status::WaitingToConnectInternet);
    Settle();
    EXPECT_TRUE(log.Contains(LogChannel::Error, "The cached RemoteSettings are not a JSON object"));
    EXPECT_FALSE(Provider().IsRemoteSettingsReceived());
    EXPECT_EQ(initialized, std::vector<bool>{false});
    // The broken text is left in place: loading does not delete or repair it.
    EXPECT_EQ(Preferences::GetString(OstGmRemoteSettings::kRemoteSettingsKey), "{broken");
}

TEST_F(RemoteSettingsTest, LookupsBeforeSettingsLogAnErrorAndGiveTheDefault) {
    EXPECT_EQ(Provider().GetInt("level", 4), 4);
    EXPECT_FALSE(Provider().HasKey("level"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "KorRemoteSettings did NOT received!"));
}

TEST_F(RemoteSettingsTest, TypedLookupsParseTheTextFormOfEachValue) {
    // The values pair JSON types with look-alike text, such as 30.0 and "30.0", because some
    // lookups treat the two differently.
    LoginWithSettings(R"({"int":42,"real":2.5,"text":"7","word":"abc","flag":true,"upper":" TRUE ",
        "big":"1,000.5","huge":9999999999,"null":null,"neg":"-3","whole":30.0,"exponent":1e3,
        "negwhole":-2.0,"hugewhole":1e12,"wholetext":"30.0"})");
    // What each lookup should return for a key. An int outside the 32-bit range gives 0, as
    // 9999999999 does, and so does text such as "30.0", though as a float it reads 30. Booleans
    // ignore case and outer spaces, so " TRUE " is true, while the number 42 is false.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        bool asBool;
        const char* asString;
    };
    // A whole real under an int key is that int; only a JSON number, and only in range.
    const Case cases[] = {
        {"int", 42, 42.0f, false, "42"},        {"real", 0, 2.5f, false, "2.5"},
        {"text", 7, 7.0f, false, "7"},          {"word", 0, 0.0f, false, "abc"},
        {"flag", 0, 0.0f, true, "True"},        {"upper", 0, 0.0f, true, " TRUE "},
        {"big", 0, 1000.5f, false, "1,000.5"},  {"huge", 0, 9999999999.0f, false, "9999999999"},
        {"neg", -3, -3.0f, false, "-3"},        {"null", -1, -1.0f, true, "default"},
        {"whole", 30, 30.0f, false, "30.0"},    {"exponent", 1000, 1000.0f, false, "1000.0"},
        {"negwhole", -2, -2.0f, false, "-2.0"}, {"hugewhole", 0, 1e12f, false, "1000000000000.0"},
        {"wholetext", 0, 30.0f, false, "30.0"}, {"missing", -1, -1.0f, true, "default"},
    };
    // The defaults passed here differ from the results of a failed parse, which tells the two
    // apart: "word" exists but is no number and gives 0, while "missing" gives -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Provider().GetInt(c.key, -1), c.asInt);
        EXPECT_FLOAT_EQ(Provider().GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(Provider().GetBool(c.key, true), c.asBool);
        EXPECT_EQ(Provider().GetString(c.key, "default"), c.asString);
    }
    // A null value counts as an absent key, which is why its row in the table holds the defaults.
    EXPECT_FALSE(Provider().HasKey("null"));
    EXPECT_TRUE(Provider().HasKey("int"));
}

TEST_F(RemoteSettingsTest, ObjectsAndArraysFallBackToCopiesOfTheirDefaults) {
    LoginWithSettings(R"({"list":[1,"x",3],"words":["a"],"map":{"a":1},"scalar":5})");
    const std::vector<int> fallback{9};
    // Elements that do not fit the type are dropped, so [1,"x",3] gives 1 and 3. If none is left,
    // as with "words", the default is returned instead.
    EXPECT_EQ(Provider().GetArray<int>("list", fallback), (std::vector<int>{1, 3}));
    EXPECT_EQ(Provider().GetArray<int>("words", fallback), fallback);
    EXPECT_EQ(Provider().GetArray<int>("missing", fallback), fallback);
    // Checked before the scalar lookup: a missing key or unfit elements do not log this error, but
    // a value that is no array does.
    EXPECT_FALSE(log.Contains(LogChannel::Error, "Incoming object is NOT list!!!!"));
    EXPECT_EQ(Provider().GetArray<int>("scalar", fallback), fallback);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Incoming object is NOT list!!!!"));

    const Json defaultMap{{"d", 2}};
    EXPECT_EQ(Provider().GetObject("map", defaultMap), (Json{{"a", 1}}));
    EXPECT_EQ(Provider().GetObject("scalar", defaultMap), defaultMap);
}
