/*
 * Checks when the wrapper starts the ad network and which consent it passes on. The decision can
 * come from a stored answer, the country in the game manager's login answer, a failed login or the
 * player's own choice. AdScene supplies the ad object and the scripted network; GameManagerAds
 * adds a loopback login server and counts the consent requests. Stored values and server answers
 * are set up before the engine is stepped, because the decision falls during those steps.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdScene.h"
#include "platform/Preferences.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "support/GameManagerServer.h"
#include "support/LoopbackServer.h"

using engine::LogChannel;
using platform::Preferences;
using platform::ReachabilityLevel;
using Status = OstGm::InitializationStatus;

namespace {

// A start makes one Init call for each of banner, rewarded video and interstitial. Exactly three
// are required, so a partial start fails the check and so does a second one, which would give six.
bool IsStarted(const test::FakeAdNetwork& network) {
    return network.Count("Init") == 3;
}

struct StoredCase {
    // No value leaves the preference unwritten, which is a different case from a stored 0.
    std::optional<int> stored;
    // The consents the network must have been given, in order; empty means that it must not have
    // started.
    std::vector<bool> consents;
    const char* line;
};

// The test framework prints parameters with this operator, which makes a failing row readable.
std::ostream& operator<<(std::ostream& out, const StoredCase& c) {
    return out << "stored " << (c.stored ? std::to_string(*c.stored) : "none");
}

class OstAdConsent : public ads::AdScene {};

class StoredConsent : public ads::AdScene, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredConsent, DecidesAtOnceOrWaitsForTheGameManager) {
    const StoredCase& c = GetParam();
    if (c.stored) OstAd::SetUserConsent(*c.stored);
    Build();
    app.Step();

    EXPECT_EQ(network.Consents, c.consents);
    EXPECT_EQ(IsStarted(network), !c.consents.empty())
        << "a stored answer starts the network, even a refusal";
    if (!c.consents.empty()) {
        // A refusal does not change this text: the row with -1 expects "false" as well.
        EXPECT_EQ(network.MetaData["do_not_sell"], "false");
        // The stored answer must come through the start unchanged, 1 for consent and -1 for a
        // refusal.
        EXPECT_EQ(OstAd::UserConsent(), c.consents.front() ? 1 : -1);
    }
    EXPECT_TRUE(log.Contains(LogChannel::Warning, c.line));
}

// Only 1 and -1 count as answers. 0, a missing value and the unknown 7 all leave the network
// unstarted.
INSTANTIATE_TEST_SUITE_P(Values, StoredConsent,
                         ::testing::Values(StoredCase{1, {true}, "User already has consent."},
                                           StoredCase{-1, {false}, "User does not have consent."},
                                           StoredCase{0, {}, "Handling the consent."},
                                           StoredCase{std::nullopt, {}, "Handling the consent."},
                                           StoredCase{7, {}, "Handling the consent."}));

TEST_F(OstAdConsent, AStoredAnswerWaitsForTheConnection) {
    // Replaces the connection that SetUp forced, before the wrapper exists.
    platform::Reachability::Force(ReachabilityLevel::NotReachable);
    BuildConsented();
    app.RunFor(3.0);
    EXPECT_TRUE(network.Consents.empty());
    EXPECT_FALSE(ad->IsInitialized());

    platform::Reachability::Force(ReachabilityLevel::ViaCarrierData);
    // The wrapper has to notice the connection by itself within 1.1 seconds; the test makes no
    // further call to it.
    app.RunFor(1.1);
    EXPECT_EQ(network.Consents, std::vector<bool>{true});
    EXPECT_EQ(network.MetaData["do_not_sell"], "false");
    EXPECT_TRUE(IsStarted(network));
    EXPECT_TRUE(ad->IsInitialized());
}

// The country of the game manager's answer, through a login on the loopback server.
struct CountryCase {
    // No value stands for an answer that lacks the country field.
    std::optional<std::string> country;
    bool gdprAutoConsent;
    bool ccpaAutoConsent;
    bool starts;
    bool asksForConsent;
};

std::ostream& operator<<(std::ostream& out, const CountryCase& c) {
    return out << (c.country ? *c.country : "no country") << " gdpr " << c.gdprAutoConsent << " ccpa "
               << c.ccpaAutoConsent;
}

// The ad object beside a game manager that logs in on the loopback server.
class GameManagerAds : public ads::AdScene {
protected:
    // Begins the login without waiting for it. Callers follow with a wait that steps the engine,
    // since the answer is handled there.
    void Login() {
        // Set before Initialize, so that the login request goes to the loopback server.
        OstGm::OstGmTrackerUrl = server.BaseUrl();
        OstGm gm{OstGmGameSettings("store", false, false, false)};
        OstGm::Initialize(std::make_unique<OstGmConfig>(77, "s3cret"));
    }
    bool WaitForLogin() {
        return test::StepUntil(app, [] { return OstGm::Status() == Status::Initialized; });
    }

    test::GameManagerServer server;
    int consentRequests = 0;
    engine::Subscription consentTriggered{OstAd::ConsentTriggered, [this] { ++consentRequests; }};
};

class CountryConsent : public GameManagerAds, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(CountryConsent, DecidesByTheCountryOfTheAnswer) {
    const CountryCase& c = GetParam();
    if (c.country) {
        test::LoginAnswer answer;
        answer.countryCode = *c.country;
        server.ScriptInitialize(answer);
    } else {
        nlohmann::json body = test::LoginAnswer{}.ToJson();
        // Removed from an otherwise complete answer, so the case tests a missing field and not an
        // empty one.
        body.erase("countryCode");
        server.Answer("initialize", {200, body.dump()});
    }
    OstAdSettings settings = ads::KeyedSettings();
    settings.GDPR = {{"GB", "DE", "FR"}, c.gdprAutoConsent};
    // This list does not contain US, yet the US rows still follow the flag beside it, so the list
    // has no part in the decision.
    settings.CCPA = {{"ignored"}, c.ccpaAutoConsent};
    Build(settings);
    app.Step();
    EXPECT_FALSE(ad->IsInitialized()) << "nothing starts before the answer";

    Login();
    ASSERT_TRUE(WaitForLogin());
    app.Step();

    EXPECT_EQ(ad->IsInitialized(), c.starts);
    EXPECT_EQ(consentRequests, c.asksForConsent ? 1 : 0);
    // Consent is stored exactly when the network starts. A GB player who has only been asked still
    // reads as 0.
    EXPECT_EQ(OstAd::UserConsent(), c.starts ? 1 : 0);
    if (c.country) {
        EXPECT_TRUE(log.Contains(LogChannel::Warning, "Player regions is " + *c.country));
    }
}

// GB is on the GDPR list, so it asks even with both flags on. US starts only with the CCPA flag;
// with the GDPR flag alone it neither starts nor asks. Other countries start with both flags off.
// Without a country either flag is enough, and with neither nothing starts.
INSTANTIATE_TEST_SUITE_P(Values, CountryConsent,
                         ::testing::Values(CountryCase{"GB", true, true, false, true},
                                           CountryCase{"US", false, false, false, false},
                                           CountryCase{"US", true, false, false, false},
                                           CountryCase{"US", false, true, true, false},
                                           // Exact comparison: lower case is another country.
                                           CountryCase{"us", false, false, true, false},
                                           CountryCase{"gb", false, false, true, false},
                                           CountryCase{"JP", false, false, true, false},
                                           CountryCase{std::nullopt, true, false, true, false},
                                           CountryCase{std::nullopt, false, true, true, false},
                                           CountryCase{std::nullopt, false, false, false, false}));

TEST_F(CountryConsent, TappingOkOnTheConsentOverlayStoresConsentAndStarts) {
    server.ScriptInitialize(test::LoginAnswer{});
    OstAdSettings settings = ads::KeyedSettings();
    // The default login answer must name this country, because one consent request is expected
    // after the login.
    settings.GDPR.Locations = {"GB"};
    Build(settings);
    Login();
    ASSERT_TRUE(WaitForLogin());
    ASSERT_EQ(consentRequests, 1);
    EXPECT_FALSE(ad->IsInitialized());

    // The answer works within the call: the checks below pass without another frame.
    controller->SetContent(true);
    EXPECT_TRUE(ad->IsInitialized());
    EXPECT_EQ(OstAd::UserConsent(), 1);
    EXPECT_EQ(network.Count("LoadInterstitial"), 1);
}

TEST_F(CountryConsent, AFailedStartGrantsConsentForTheRunOnlyAndTheLaterAnswerChangesNothing) {
    server.ScriptInitialize(test::InitializeScript::HttpError);
    OstAdSettings settings = ads::KeyedSettings();
    settings.GDPR.Locations = {"GB"};
    Build(settings);
    Login();
    ASSERT_TRUE(test::StepUntil(app, [] { return OstGm::Status() == Status::Failed; }));

    // Consent reaches the network although the player was never asked and GB is on the list, as no
    // country is known after a failed login.
    EXPECT_EQ(network.Consents, std::vector<bool>{true});
    EXPECT_TRUE(ad->IsInitialized());
    EXPECT_EQ(OstAd::UserConsent(), 0) << "not stored: the next run decides again";

    // Scripted before the retry is due, so that the second login succeeds.
    server.ScriptInitialize(test::LoginAnswer{});
    app.RunFor(OstGm::RetryIntervalInSeconds);
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(consentRequests, 0) << "the GB answer came after the start";
    // Still a single entry, so the late answer did not pass consent a second time.
    EXPECT_EQ(network.Consents, std::vector<bool>{true});
}

// The wrapper reads the game manager's status as it stands when it asks, so the order in which the
// two start does not matter. Offline the game id is 0 and the start fails at once.
struct StartOrderCase {
    bool online;
    bool gameManagerFirst;
};

std::ostream& operator<<(std::ostream& out, const StartOrderCase& c) {
    return out << (c.online ? "online" : "offline")
               << (c.gameManagerFirst ? ", game manager first" : ", ads first");
}

class StartOrder : public GameManagerAds, public ::testing::WithParamInterface<StartOrderCase> {
protected:
    // A failed ASSERT leaves only this helper; the test itself carries on with its own checks.
    void StartGameManager() {
        if (GetParam().online) {
            // The game manager's host starts the connectivity watcher.
            InternetConnectionController::Initialize();
            Login();
            ASSERT_TRUE(WaitForLogin());
        } else {
            OstGm gm{OstGmGameSettings("store", false, false, false)};
            OstGm::Initialize(std::make_unique<OstGmConfig>(0, ""));
            // No frame is run before this check, so the failure must be known as soon as
            // Initialize returns.
            ASSERT_EQ(OstGm::Status(), Status::Failed);
        }
    }
    void StartAds() {
        Build();
        app.Step();
    }
};

TEST_P(StartOrder, SettlesConsentWhicheverStartsFirst) {
    const StartOrderCase& c = GetParam();
    test::LoginAnswer answer;
    // The country table shows JP starting without a question or a flag, which leaves the order and
    // the connection as the things that vary.
    answer.countryCode = "JP";
    server.ScriptInitialize(answer);
    if (c.gameManagerFirst) {
        StartGameManager();
        StartAds();
    } else {
        StartAds();
        StartGameManager();
    }
    // With ads first and offline, no frame has run since the game manager failed; this one gives
    // the wrapper a chance to react.
    app.Step();

    EXPECT_TRUE(ad->IsInitialized());
    EXPECT_EQ(network.Consents, std::vector<bool>{true});
    EXPECT_EQ(OstAd::UserConsent(), c.online ? 1 : 0) << "a failed start grants consent for this run only";
    // Exactly one load shows that the network was not started twice, whichever side came first.
    EXPECT_EQ(network.Count("LoadInterstitial"), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, StartOrder,
                         ::testing::Values(StartOrderCase{false, true}, StartOrderCase{false, false},
                                           StartOrderCase{true, true}, StartOrderCase{true, false}));

// The network's user id is the player id, never "0".
TEST_F(CountryConsent, TheUserIdIsTheStoredPlayerIdThenTheGameManagersOne) {
    // Stored before the wrapper is built, so the network gets 99 at its start, before any login.
    Preferences::SetInt(OstAd::UserIdKey, 99);
    server.ScriptInitialize(test::LoginAnswer{});
    BuildConsented();
    EXPECT_EQ(network.UserIds, std::vector<std::string>{"99"});

    Login();
    ASSERT_TRUE(WaitForLogin());
    // The login answer brings 4242, which is handed over after the stored id; the list keeps both
    // in order.
    EXPECT_EQ(network.UserIds, (std::vector<std::string>{"99", "4242"}));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Setting Player Id: $4242"));
}

TEST_F(OstAdConsent, ANotYetKnownPlayerIdIsNeitherGivenNorStored) {
    Preferences::SetInt(OstAd::UserIdKey, 0);
    BuildConsented();
    EXPECT_TRUE(ad->IsInitialized());
    EXPECT_TRUE(network.UserIds.empty());
    // The fallback -1 differs from the stored 0, so a deleted preference would fail here as well
    // as an overwritten one.
    EXPECT_EQ(Preferences::GetInt(OstAd::UserIdKey, -1), 0);
}

struct KeyCase {
    platform::RuntimePlatform platform;
    bool dropEnvironment;
    std::optional<std::string> key;
    const char* line;
};

class AppKeyChoice : public ads::AdScene, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AppKeyChoice, FollowsThePlatform) {
    const KeyCase& c = GetParam();
    platform::AppInfo::SetPlatform(c.platform);
    OstAdSettings settings = ads::KeyedSettings();
    // The application keeps its entry but loses the environments in it. That is another case than
    // an application with no entry at all, which never starts.
    if (c.dropEnvironment) settings.AdUnitKeys[ads::kAppId] = PlatformSettings{};
    BuildConsented(settings);
    if (c.key) {
        ASSERT_TRUE(IsStarted(network));
        EXPECT_EQ(network.Inits.front().first, *c.key);
        // The order of the ad units is fixed too: banner, rewarded video, then interstitial.
        EXPECT_EQ(network.Inits[0].second, platform::AdUnitType::Banner);
        EXPECT_EQ(network.Inits[1].second, platform::AdUnitType::RewardedVideo);
        EXPECT_EQ(network.Inits[2].second, platform::AdUnitType::Interstitial);
    }
    // Looks at the first character, so a row with an empty text skips the log check.
    if (*c.line) {
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.line));
    }
}

// The Editor row drops the configured keys and still expects "WindowsEditor", so that key does not
// come from the settings. Android and IPhonePlayer without an environment each log an error that
// names their own platform.
INSTANTIATE_TEST_SUITE_P(
    Values, AppKeyChoice,
    ::testing::Values(
        KeyCase{platform::RuntimePlatform::Android, false, "android-key", ""},
        KeyCase{platform::RuntimePlatform::IPhonePlayer, false, "ios-key", ""},
        KeyCase{platform::RuntimePlatform::Desktop, false, "desktop-key", ""},
        KeyCase{platform::RuntimePlatform::Editor, true, "WindowsEditor", ""},
        KeyCase{
            platform::RuntimePlatform::Android, true, "",
            "Production environment does NOT exist in Android for com.ringballs.game bundle! Check OstrelAd "
            "settings."},
        KeyCase{platform::RuntimePlatform::IPhonePlayer, true, "",
                "Production environment does NOT exist in IOS for com.ringballs.game bundle! Check OstrelAd "
                "settings."}));

TEST_F(OstAdConsent, AnApplicationWithoutKeysNeverStarts) {
    // Overrides the id from SetUp, while the settings passed in hold keys for kAppId alone.
    platform::AppInfo::SetIdentifier("com.other.game");
    BuildConsented();
    EXPECT_EQ(network.Count("Init"), 0);
    EXPECT_FALSE(ad->IsInitialized());
    EXPECT_TRUE(log.Contains(
        LogChannel::Warning,
        "[OstAd] [PopulateKeys]: Bundle id does NOT exist in Ad Settings! Skip Initialization..."));
}

}  // namespace
