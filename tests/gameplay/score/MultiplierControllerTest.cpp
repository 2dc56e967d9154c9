/*
 * Takes the score bonus from claim to end: a claim event goes in, and the stored multiplier, the
 * stored end text, the started and ended events and the badge's views are read back. The tests
 * prepare static state (PlayerData, GameController, Culture), call Launch to build the controller
 * and its badge, then move the headless clock and look again. A stored bonus has to be set before
 * Launch, because resuming it is part of what launching does. Counters are reset after Launch
 * where an exact count matters, since launching without a running bonus raises the ended event
 * too.
 */
#include <chrono>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/Culture.h"
#include "core/DateTimeText.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/balloon/MultiplierBalloonElement.h"
#include "gameplay/score/MultiplierController.h"
#include "gameplay/score/ScoreMultiplierTimeElement.h"
#include "support/LogCapture.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// The controller and its badge on the headless clock; offline, so the device clock is the server's.
class MultiplierControllerTest : public ::testing::Test {
protected:
    // The current culture is static, so without this the French test would leave its date format
    // to the tests that run after it.
    void TearDown() override { Culture::SetCurrent(Culture::Invariant()); }

    // Builds the scene objects as a (re)started game does.
    MultiplierController& Launch() {
        engine::Scene& scene = app.GetScene();
        controller = &scene.CreateObject("Multiplier").AddComponent<MultiplierController>();
        engine::GameObject& badge = scene.CreateObject("Badge");
        badge.AddComponent<engine::ui::RectTransform>();
        engine::GameObject& container = scene.CreateObject("Container");
        container.transform().SetParent(&badge.transform());
        engine::ui::RectTransform& rect = container.AddComponent<engine::ui::RectTransform>();
        timerText = &Label(container, "Timer");
        multiplierText = &Label(container, "Multiplier");
        badge.AddComponent<ScoreMultiplierTimeElement>().SetViews(&rect, timerText, multiplierText);
        containerObject = &container;
        // Past the resume that follows start-up.
        app.RunFor(0.1);
        return *controller;
    }
    engine::ui::Text& Label(engine::GameObject& parent, const char* name) {
        engine::GameObject& object = app.GetScene().CreateObject(name);
        object.transform().SetParent(&parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        return object.AddComponent<engine::ui::Text>();
    }
    static DateTime Now() { return DateTime::UtcNow(); }
    // Formats the end as the invariant text that PlayerData holds, so tests can compare whole
    // strings; the text stops at whole seconds.
    static std::string EndIn(TimeSpan span) { return DateTimeText::ToInvariantString(Now() + span); }
    void Claim() { MultiplierBalloonElement::BalloonMultiplierClaimed.Raise(); }
    // The tolerance of 1.5 seconds absorbs the time a test itself runs: after Jump(minutes(3))
    // another second has passed, so a bonus with 7 minutes left reads about 6:59.
    void ExpectTimeLeft(TimeSpan expected) {
        const auto difference = std::chrono::abs(controller->GetTimer() - expected);
        EXPECT_LE(difference, std::chrono::milliseconds(1500)) << controller->GetTimer().count();
    }
    // The jump only changes what the wall clock reads; the second run afterwards gives the
    // controller frames in which to notice it.
    void Jump(seconds span) {
        app.GetClock().JumpWallClock(span);
        app.RunFor(1.0);
    }

    // Declared before app, so it is built first and destroyed last and can capture whatever the
    // app logs in between.
    test::LogCapture log;
    engine::HeadlessApp app;
    MultiplierController* controller = nullptr;
    engine::GameObject* containerObject = nullptr;
    engine::ui::Text* timerText = nullptr;
    engine::ui::Text* multiplierText = nullptr;
    int started = 0;
    int ended = 0;
    // Both handlers write to the counters through this; being declared last, the subscriptions end
    // before the counters and the app are destroyed.
    engine::Subscription _started{MultiplierController::MultiplierStarted, [this] { ++started; }};
    engine::Subscription _ended{MultiplierController::MultiplierEnded, [this] { ++ended; }};
};

TEST_F(MultiplierControllerTest, AFirstClaimDoublesTheScoreForFiveMinutes) {
    GameController::IsInitialized = true;
    Launch();
    // Launching with no stored bonus already raises MultiplierEnded, so the counts start here,
    // after Launch.
    started = ended = 0;
    Claim();
    app.Step();

    EXPECT_EQ(PlayerData::CurrentMultiplier(), 2);
    EXPECT_EQ(PlayerData::BonusEndTime(), EndIn(minutes(5)));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(controller->IsTimerActive());
    EXPECT_EQ(multiplierText->GetText(), "X2");
    EXPECT_TRUE(containerObject->ActiveSelf());
    EXPECT_EQ(timerText->GetText(), "05:00");
    app.RunFor(1.0);
    EXPECT_EQ(timerText->GetText(), "04:59");
}

TEST_F(MultiplierControllerTest, AClaimWhileTheBonusRunsExtendsItFromItsEnd) {
    GameController::IsInitialized = true;
    Launch();
    started = 0;
    const DateTime claimed = Now();
    Claim();
    Jump(minutes(3));
    Claim();
    app.Step();

    // The first claim ends at claimed + 5 minutes. The second comes about 3 minutes in and adds
    // its 5 minutes to that end, giving claimed + 10, not the claimed + 8 that counting from the
    // second claim would give.
    EXPECT_EQ(PlayerData::BonusEndTime(), DateTimeText::ToInvariantString(claimed + minutes(10)));
    EXPECT_EQ(started, 2);
    ExpectTimeLeft(minutes(7));
}

TEST_F(MultiplierControllerTest, TheEndOfTheCountdownEndsTheBonusAndHidesTheBadge) {
    GameController::IsInitialized = true;
    Launch();
    Claim();
    ended = 0;
    // One second past the five minutes, so the countdown is over however the last second is
    // rounded.
    Jump(minutes(5) + seconds(1));

    EXPECT_EQ(PlayerData::CurrentMultiplier(), 1);
    EXPECT_EQ(PlayerData::BonusEndTime(), "");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(controller->IsTimerActive());
    EXPECT_FALSE(containerObject->ActiveSelf());
}

// One stored bonus and what must be left of it after Launch. A case either keeps running with its
// stored end untouched, or drops to multiplier 1 with the end cleared.
struct RestartCase {
    const char* name;
    // The stored end: minutes from now, or the text itself when set.
    int minutesLeft;
    const char* storedText;
    int multiplierAfter;
    bool running;
    bool cleared;
};

// Found by GoogleTest through argument lookup, so it has to stay in the namespace of RestartCase;
// failures then show the case name instead of raw bytes.
void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

class MultiplierRestartTest : public MultiplierControllerTest,
                              public ::testing::WithParamInterface<RestartCase> {};

TEST_P(MultiplierRestartTest, ARestartResumesOrEndsTheStoredBonus) {
    const RestartCase& c = GetParam();
    GameController::IsInitialized = true;
    PlayerData::SetCurrentMultiplier(2);
    // Only a null storedText falls back to minutesLeft; -1 minute gives an end that has already
    // passed.
    const std::string stored = c.storedText ? c.storedText : EndIn(minutes(c.minutesLeft));
    PlayerData::SetBonusEndTime(stored);
    Launch();

    EXPECT_EQ(PlayerData::CurrentMultiplier(), c.multiplierAfter);
    EXPECT_EQ(controller->IsTimerActive(), c.running);
    EXPECT_EQ(PlayerData::BonusEndTime(), c.cleared ? "" : stored);
    // Checks whether the event was raised at all, not how often.
    EXPECT_EQ(ended > 0, c.cleared);
    // The 3 is fixed to the single running case; another running case with a different minutesLeft
    // would need its own expectation.
    if (c.running) ExpectTimeLeft(minutes(3));
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplierRestartTest,
                         ::testing::Values(RestartCase{"ThreeMinutesLeft", 3, nullptr, 2, true, false},
                                           RestartCase{"EndPassed", -1, nullptr, 1, false, true},
                                           RestartCase{"NoBonus", 0, "", 1, false, true},
                                           RestartCase{"UnreadableEnd", 0, "not a date", 1, false, true}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) {
                             // GoogleTest builds the test name from this, so case names must be
                             // unique and hold only letters and digits.
                             return std::string(info.param.name);
                         });

TEST_F(MultiplierControllerTest, AnUnreadableStoredEndIsReported) {
    PlayerData::SetBonusEndTime("not a date");
    Launch();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "\"not a date\" cannot be read"));
}

// Before start-up has finished the clock may still be corrected by the server: a stored end that
// only looks past is kept; offline, the device clock decides once start-up is over.
TEST_F(MultiplierControllerTest, AnEndThatLooksPastBeforeStartUpIsKeptUntilTheClockIsKnown) {
    PlayerData::SetCurrentMultiplier(2);
    const std::string stored = EndIn(-minutes(1));
    PlayerData::SetBonusEndTime(stored);
    Launch();
    // GameController::IsInitialized is deliberately not set before this run: a whole second of
    // frames must pass without the bonus being ended.
    app.RunFor(1.0);
    EXPECT_EQ(PlayerData::BonusEndTime(), stored);
    EXPECT_EQ(PlayerData::CurrentMultiplier(), 2);
    EXPECT_EQ(ended, 0);

    // The flag is set before the event is raised, so a handler that reads it already finds
    // start-up finished.
    GameController::IsInitialized = true;
    GameController::Initialized.Raise();
    app.RunFor(0.5);
    EXPECT_EQ(PlayerData::BonusEndTime(), "");
    EXPECT_EQ(PlayerData::CurrentMultiplier(), 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(MultiplierControllerTest, AnInvariantEndIsReadOnADeviceThatPutsTheDayFirst) {
    GameController::IsInitialized = true;
    // 7 March is chosen because both numbers are valid months: read day first, 03/07 would
    // silently become 3 July instead of failing, and the time left would be far from 3 minutes.
    app.GetClock().SetUtcNow(DateTime::Create(2025, 3, 7, 12, 0, 0, 0, DateTimeKind::Utc).ToWallTime());
    Culture::SetCurrent(Culture::ForLanguage("fr"));
    PlayerData::SetCurrentMultiplier(2);
    PlayerData::SetBonusEndTime(EndIn(minutes(3)));
    Launch();

    ExpectTimeLeft(minutes(3));
    EXPECT_EQ(PlayerData::BonusEndTime(), "03/07/2025 12:03:00");
}

}  // namespace
