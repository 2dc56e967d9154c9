/*
 * Drives the static vibration calls against a recorder in place of the device and looks at what
 * reaches it. The fixture installs the recorder and a switchable setting before each test, and app
 * time is moved by hand so that gaps between calls are exact. The tests cover the minimum
 * interval, the request chosen for each intensity, the player's setting and the fallback on a
 * lower API level.
 */
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "core/VibrationController.h"
#include "engine/HeadlessApp.h"
#include "platform/Haptics.h"
#include "platform/RecordingHaptics.h"
#include "support/LogCapture.h"

using engine::LogChannel;

namespace {

struct Setting : IVibrationData {
    bool on = true;
    bool Vibration() const override { return on; }
    void SetVibration(bool value) override { on = value; }
};

struct VibrationControllerTest : ::testing::Test {
    // The raw pointer is taken before the move, since Haptics owns the recorder afterwards. The
    // controller is given the address of setting, so flipping setting.on takes effect without
    // another Initialize.
    void SetUp() override {
        auto recording = std::make_unique<platform::RecordingHaptics>();
        haptics = recording.get();
        platform::Haptics::Install(std::move(recording));
        VibrationController::Initialize(&setting);
    }
    void TearDown() override { platform::Haptics::Install(nullptr); }

    engine::HeadlessApp app;
    test::LogCapture log;
    Setting setting;
    platform::RecordingHaptics* haptics = nullptr;
};

}  // namespace

TEST_F(VibrationControllerTest, FeedbacksCloserThanTheIntervalAreDropped) {
    struct Case {
        double gapSeconds;
        size_t feedbacks;
    };
    // After 0.05 s the second call falls inside the interval and one feedback remains; after 0.15
    // s both get through.
    for (const Case& c : {Case{0.05, 1}, Case{0.15, 2}}) {
        haptics->feedbacks.clear();
        log.Clear();
        app.RunFor(1.0);  // well past any earlier feedback
        VibrationController::Vibrate(VibrationIntensity::Soft);
        app.RunFor(c.gapSeconds);
        VibrationController::Vibrate(VibrationIntensity::Soft);
        EXPECT_EQ(haptics->feedbacks.size(), c.feedbacks) << c.gapSeconds;
        // The refusal is logged only if the second call was dropped, while the first call logs its
        // own feedback line in both cases.
        EXPECT_EQ(log.Contains(LogChannel::Warning, "**Cannot feedback!"), c.feedbacks == 1) << c.gapSeconds;
        EXPECT_TRUE(log.Contains(LogChannel::Warning, "**feedback!"));
    }
}

TEST_F(VibrationControllerTest, WallClockJumpsDoNotBlockFeedback) {
    VibrationController::Vibrate(VibrationIntensity::Hard);
    // Measured by wall clock, the second call would seem to come almost an hour before the first
    // and be dropped. The 0.2 s that really passed must decide.
    app.GetClock().JumpWallClock(std::chrono::hours(-1));
    app.RunFor(0.2);
    VibrationController::Vibrate(VibrationIntensity::Hard);
    EXPECT_EQ(haptics->feedbacks.size(), 2u);
}

TEST_F(VibrationControllerTest, IntensitiesPickTheirRequest) {
    struct Case {
        VibrationIntensity intensity;
        std::vector<int> feedbacks;
        int defaultVibrations;
    };
    const std::vector<Case> cases{
        {VibrationIntensity::Soft, {platform::Haptics::kLongPress}, 0},
        {VibrationIntensity::Normal, {platform::Haptics::kLongPress}, 0},
        {VibrationIntensity::Hard, {platform::Haptics::kVirtualKey}, 0},
        {VibrationIntensity::Default, {}, 1},
        {VibrationIntensity::None, {}, 0},
    };
    // If the two constants were equal, the table could not tell Hard from Soft.
    EXPECT_NE(platform::Haptics::kLongPress, platform::Haptics::kVirtualKey);
    for (const Case& c : cases) {
        *haptics = platform::RecordingHaptics{};
        // Moves past the interval so that the previous case cannot suppress this one.
        app.RunFor(1.0);
        VibrationController::Vibrate(c.intensity);
        EXPECT_EQ(haptics->feedbacks, c.feedbacks) << static_cast<int>(c.intensity);
        EXPECT_EQ(haptics->defaultVibrations, c.defaultVibrations) << static_cast<int>(c.intensity);
    }
}

TEST_F(VibrationControllerTest, SettingOffOrAbsentRequestsNothing) {
    // Issues every kind of request back to back with no time passing between them.
    auto requestAll = [] {
        for (auto intensity :
             {VibrationIntensity::Default, VibrationIntensity::Soft, VibrationIntensity::Normal,
              VibrationIntensity::Hard, VibrationIntensity::None}) {
            VibrationController::Vibrate(intensity);
        }
        VibrationController::VibrateOneShot(30);
        VibrationController::VibrateWaveform({0, 10}, -1);
        VibrationController::VibrateWaveform({0, 10}, {0, 200}, 0);
    };
    setting.on = false;
    requestAll();
    // Without a setting object the controller has to behave as if vibration were off.
    VibrationController::Initialize(nullptr);
    requestAll();
    EXPECT_EQ(haptics->RequestCount(), 0u);
    // Both outcomes of the interval check write a warning, so an empty log means the calls stopped
    // before reaching it.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VibrationControllerTest, OneShotAndWaveformFollowTheApiLevel) {
    using platform::RecordingHaptics;
    // Given no amplitude, the one-shot uses the default of 127; the next call passes its own 200.
    VibrationController::VibrateOneShot(40);
    VibrationController::VibrateOneShot(40, 200);
    VibrationController::VibrateWaveform({0, 10, 20}, {0, 100, 0}, 1);
    EXPECT_EQ(haptics->oneShots, (std::vector<RecordingHaptics::OneShot>{{40, 127}, {40, 200}}));
    EXPECT_EQ(haptics->waveforms, (std::vector<RecordingHaptics::Waveform>{{{0, 10, 20}, {0, 100, 0}, 1}}));
    EXPECT_EQ(VibrationController::DefaultAmplitude(), 127);
    EXPECT_TRUE(VibrationController::HasAmplituideControl());

    *haptics = RecordingHaptics{};
    // At this level amplitudes are dropped: the requested 200 turns into -1 and the waveform's
    // list becomes empty, while timings and the repeat index 1 stay.
    haptics->apiLevel = 25;
    VibrationController::VibrateOneShot(40, 200);
    VibrationController::VibrateWaveform({0, 10, 20}, {0, 100, 0}, 1);
    EXPECT_EQ(haptics->oneShots, (std::vector<RecordingHaptics::OneShot>{{40, -1}}));
    EXPECT_EQ(haptics->waveforms, (std::vector<RecordingHaptics::Waveform>{{{0, 10, 20}, {}, 1}}));
    EXPECT_EQ(VibrationController::DefaultAmplitude(), -1);
    EXPECT_FALSE(VibrationController::HasAmplituideControl());
}

TEST_F(VibrationControllerTest, CancelAndVibratorFactsIgnoreTheSetting) {
    setting.on = false;
    haptics->hasVibrator = false;
    // Cancel must get through with the setting off, or a running vibration could not be stopped.
    VibrationController::Cancel();
    EXPECT_EQ(haptics->cancels, 1);
    EXPECT_FALSE(VibrationController::HasVibrator());
}
