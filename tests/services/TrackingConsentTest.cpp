/*
 * Checks that on this platform tracking consent counts as not necessary: callbacks run at once, no
 * prompt appears and the status never changes. The fixture installs a recording prompt,
 * initialises OstGmIDFAController and counts the events it raises. The parameterised test first
 * delivers remote settings through OstGm::Initialized, then triggers the same request twice to see
 * what is stored, logged and raised.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "platform/Preferences.h"
#include "platform/RecordingTrackingConsentPrompt.h"
#include "services/OstGm.h"
#include "services/OstGmIDFAController.h"
#include "services/OstRemoteSettingsProvider.h"
#include "support/LogCapture.h"

using Json = nlohmann::json;

namespace {

constexpr const char* kNotNeeded = "[OstGmIDFAController] : Request Authorization is ONLY avaliable in iOS";

struct TrackingConsentTest : ::testing::Test {
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        OstGm::RemoteSettings();
        auto installed = std::make_unique<platform::RecordingTrackingConsentPrompt>();
        prompt = installed.get();
        platform::TrackingConsentPrompt::Install(std::move(installed));
        OstGmIDFAController::Initialize();
    }
    void TearDown() override {
        platform::TrackingConsentPrompt::Install(nullptr);
        OstLog::IsDebugModeOn = false;
    }

    // Counts entries, not occurrences: a line that holds the fragment twice adds one.
    size_t Count(std::string_view fragment) const {
        size_t count = 0;
        for (const engine::LogEntry& entry : log.Entries())
            count += entry.text.find(fragment) != std::string::npos;
        return count;
    }

    test::LogCapture log;
    engine::HeadlessApp app;
    platform::RecordingTrackingConsentPrompt* prompt = nullptr;
    int statusEvents = 0;
    int nativeEvents = 0;
    std::vector<std::pair<bool, bool>> customUiEvents;
    // The subscriptions come after the counters they write to, so they are destroyed first. They
    // exist before SetUp runs, so events raised during Initialize would be counted as well.
    engine::Subscription status{OstGmIDFAController::AuthorizationStatusChanged,
                                [this](IDFAAuthorizationStatus) { ++statusEvents; }};
    engine::Subscription native{OstGmIDFAController::IDFANativeUiAuthorizationInitiated,
                                [this](bool, bool, int) { ++nativeEvents; }};
    engine::Subscription customUi{
        OstGmIDFAController::IDFACustomUiAuthorizationInitiated,
        [this](bool atStart, bool isInitial) { customUiEvents.emplace_back(atStart, isInitial); }};
};

}  // namespace

TEST_F(TrackingConsentTest, NoConsentIsNeededAndTheCallbackRunsAtOnce) {
    EXPECT_EQ(OstGmIDFAController::IDFAAuthorizationStatus(), IDFAAuthorizationStatus::NotNecessary);
    EXPECT_FALSE(OstGmIDFAController::IsAuthorizationNeeded());
    // One notice in all from the set-up and the two queries above; asking again must not repeat
    // it.
    EXPECT_EQ(Count(kNotNeeded), 1u);

    int calls = 0;
    OstGmIDFAController::TryToInitiateAuthorization(false, true, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "before it returns";
    // Running the stored callback again must do nothing, because the first run used it up.
    OstGmIDFAController::ExecuteCallback();
    EXPECT_EQ(calls, 1) << "the action was forgotten";
    // A null callback has to be accepted; the second of running time then gives late events or
    // prompts a chance to show up.
    OstGmIDFAController::TryToInitiateAuthorization(true, true, nullptr);
    app.RunFor(1.0);

    EXPECT_EQ(OstGmIDFAController::IDFAAuthorizationStatus(), IDFAAuthorizationStatus::NotNecessary);
    EXPECT_EQ(statusEvents + nativeEvents, 0);
    EXPECT_TRUE(customUiEvents.empty());
    EXPECT_TRUE(prompt->requests.empty()) << "no prompt is shown";
}

// The expected custom UI events cover both triggers of the test, as pairs of atStart and
// isInitial.
struct RequestCase {
    const char* name;
    Json settings;
    bool requested;
    std::vector<std::pair<bool, bool>> customUiEvents;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages.
void PrintTo(const RequestCase& c, std::ostream* out) {
    *out << c.name;
}

struct TrackingConsentRequestTest : TrackingConsentTest, ::testing::WithParamInterface<RequestCase> {};

// Each case is a run of its own: remote settings arrive once a run.
TEST_P(TrackingConsentRequestTest, ARequestIsStoredOnceWhenSwitchedOnAndNoPromptFollows) {
    const RequestCase& c = GetParam();
    // The settings travel as JSON text inside the JSON answer, hence the dump: switched off
    // arrives as the string {"idfaAuthorizationEnabled":false}.
    OstGm::Initialized.Raise(Json{{"settings", c.settings.dump()}}, OstGmGameSettings());
    // Drops the notice logged during set-up, so the count below covers the two triggers alone.
    log.Clear();
    OstGmIDFAController::TriggerRequestAuthorization(true, false);
    OstGmIDFAController::TriggerRequestAuthorization(true, false);

    EXPECT_EQ(OstGmIDFAController::IDFAAuthorizationRequested(), c.requested);
    EXPECT_EQ(platform::Preferences::HasKey("idfaAuthorizationRequested"), c.requested);
    if (c.requested) {
        EXPECT_EQ(platform::Preferences::GetInt("idfaAuthorizationRequested"), 1);
    }
    EXPECT_EQ(Count(kNotNeeded), c.requested ? 1u : 0u) << "only the first request goes on";
    EXPECT_EQ(customUiEvents, c.customUiEvents);
    EXPECT_TRUE(prompt->requests.empty());
    EXPECT_EQ(OstGmIDFAController::IDFAAuthorizationStatus(), IDFAAuthorizationStatus::NotNecessary);
}

// With its own screen the request is not stored, so the second trigger is not held back and the
// event (true, false) is expected twice.
INSTANTIATE_TEST_SUITE_P(
    Settings, TrackingConsentRequestTest,
    ::testing::Values(RequestCase{"defaults", Json::object(), true, {}},
                      RequestCase{"switched off", {{"idfaAuthorizationEnabled", false}}, false, {}},
                      RequestCase{"own screen",
                                  {{"idfaAuthorizationWithCustomUi", true}},
                                  false,
                                  {{true, false}, {true, false}}}));
