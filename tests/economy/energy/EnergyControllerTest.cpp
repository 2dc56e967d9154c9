/*
 * Drives the energy controller in a headless engine and checks the stored energy, the stored full
 * date and the texts it raises. A test typically writes a saved state with EnergyScene::Store,
 * creates the controller, then runs the clock or raises static events such as GameOver and the
 * pause change. Results come back through PlayerData and the last texts the scene recorded. The
 * numbers rest on a cap of 5 units and 300 seconds per unit, so the seconds left to full give both
 * the missing units and the running counter.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "EnergyScene.h"
#include "economy/energy/EnergyController.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/LevelBehaviour.h"
#include "platform/RecordingSocialSdk.h"
#include "services/OstGmControllerBase.h"
#include "support/LogCapture.h"

namespace {

using energy::EnergyScene;

class EnergyControllerTest : public ::testing::Test {
protected:
    // The scene member is already built when this runs, so the recorder only sees what the test
    // body causes. Ownership moves into SocialSdk; the raw pointer is for reading the events until
    // TearDown replaces the SDK.
    void SetUp() override {
        auto installed = std::make_unique<platform::RecordingSocialSdk>();
        social = installed.get();
        platform::SocialSdk::Install(std::move(installed));
    }
    void TearDown() override { platform::SocialSdk::Install(nullptr); }

    int DepletedEvents() const {
        int count = 0;
        for (const auto& event : social->events) count += event.name == "EnergyDepleted";
        return count;
    }
    static void Pause(bool paused) { OstGmControllerBase::PauseStateChanged.Raise(paused); }

    platform::RecordingSocialSdk* social = nullptr;
    EnergyScene scene;
};

// Missing units are the seconds to full divided by 300, rounded up, and the counter is the
// remainder. 1000 s means 4 missing, so 1 unit and 100 s, "01:40". After 700 s away 300 s remain:
// 1 missing, 4 units, counter "00:00".
TEST_F(EnergyControllerTest, CatchesUpOnTheTimeAwayWhenItStarts) {
    struct Case {
        int energy;
        std::optional<int> secondsToFullAtClose;
        int secondsAway;
        int energyAfter;
        std::string counter;
    };
    const std::vector<Case> cases{
        {1, 1000, 0, 1, "01:40"},  {1, 1000, 700, 4, "00:00"},          {3, 600, 660, 5, "FULL"},
        {3, 600, 420, 4, "03:00"}, {0, 1500, 1500, 5, "FULL"},          {2, 900, 1, 2, "04:59"},
        {4, 300, 299, 4, "00:01"}, {2, std::nullopt, 5000, 2, "05:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.energy << " energy, full in " << c.secondsToFullAtClose.value_or(0) << " s, away "
                     << c.secondsAway << " s");
        // Time away is played by storing an earlier date, not by moving the clock: 600 - 660 puts
        // the full date 60 s in the past, which must fill the energy. Without a date there is
        // nothing to catch up on, so 2 units stay 2.
        EnergyScene::Store(c.energy, c.secondsToFullAtClose
                                         ? std::optional<int>(*c.secondsToFullAtClose - c.secondsAway)
                                         : std::nullopt);
        EnergyController& controller = scene.Create();
        EXPECT_EQ(PlayerData::EnergyAmount(), c.energyAfter);
        EXPECT_EQ(scene.LastEnergy(), std::to_string(c.energyAfter));
        EXPECT_EQ(scene.LastTime(), c.counter);
        // Each case needs a controller that starts afresh from the stored values, with none left
        // over from the case before.
        scene.app.GetScene().Destroy(controller.gameObject());
        scene.app.Step();
    }
}

// 303 s to full is two missing units, the nearer one 3 s away. The counter shows 3, 2, 1, 0 and
// holds the zero for one second, so the unit arrives after 4 s. This is why other tests run 301 s
// for a full interval.
TEST_F(EnergyControllerTest, ACounterOfNSecondsTicksEverySecondAndCompletesAfterNPlusOne) {
    EnergyScene::Store(3, 303);
    scene.Create();
    EXPECT_EQ(scene.LastTime(), "00:03");
    scene.app.RunFor(1.0);
    EXPECT_EQ(scene.LastTime(), "00:02");
    scene.app.RunFor(2.0);
    EXPECT_EQ(scene.LastTime(), "00:00");
    EXPECT_EQ(PlayerData::EnergyAmount(), 3);
    scene.app.RunFor(1.0);
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_EQ(scene.LastTime(), "05:00") << "the next unit's counter";
    EXPECT_EQ(PlayerData::FullEnergyDate(), EnergyScene::DateText(300)) << "now + missing x add";
}

TEST_F(EnergyControllerTest, ADefeatCostsOneUnitAndAVictoryNothing) {
    scene.Create();
    LevelBehaviour::GameOver.Raise(true);
    EXPECT_EQ(PlayerData::EnergyAmount(), 5);
    LevelBehaviour::GameOver.Raise(false);
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_EQ(scene.LastTime(), "05:00");
    EXPECT_EQ(PlayerData::FullEnergyDate(), EnergyScene::DateText(300));
    EXPECT_EQ(DepletedEvents(), 0);

    scene.app.RunFor(10.0);
    // These defeats must not restart the counter; each one only moves the full date by a whole
    // interval. Five units are then missing: 290 s for the running one plus 4 x 300, 1490 s in
    // all.
    for (int i = 0; i < 4; ++i) LevelBehaviour::GameOver.Raise(false);
    EXPECT_EQ(PlayerData::EnergyAmount(), 0);
    EXPECT_EQ(scene.LastEnergy(), "0");
    EXPECT_EQ(scene.LastTime(), "04:50") << "the running counter goes on";
    EXPECT_EQ(PlayerData::FullEnergyDate(), EnergyScene::DateText(4 * 300 + 290));
    // The event belongs to reaching zero, since the earlier drop to 4 raised none.
    EXPECT_EQ(DepletedEvents(), 1);
}

class EnergyIntervalTest : public ::testing::TestWithParam<int> {
protected:
    // The settings go in through the constructor because the scene loads them while it comes up.
    // The doubled braces are fmt escapes for literal ones.
    EnergyScene scene{fmt::format(R"({{"energyAddTimeInSeconds":{}}})", GetParam())};
};

TEST_P(EnergyIntervalTest, AnIntervalOfZeroOrLessFallsBackToTheDefault) {
    ASSERT_EQ(GameConfig::Instance().EnergyAddTimeInSeconds.Value(), GetParam());
    // With the default of 300 s, 400 s to full is two missing units and a counter of 100 s, which
    // completes after 101.
    EnergyScene::Store(3, 400);
    scene.Create();
    EXPECT_EQ(PlayerData::EnergyAmount(), 3);
    EXPECT_EQ(scene.LastTime(), "01:40");
    scene.app.RunFor(101.0);
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_EQ(scene.LastTime(), "05:00");
}

INSTANTIATE_TEST_SUITE_P(Remote, EnergyIntervalTest, ::testing::Values(0, -5));

TEST_F(EnergyControllerTest, AnUnreadableFullDateIsClearedAndTheEnergyRefillsAgain) {
    test::LogCapture log;
    PlayerData::EnergyAmount();
    // Written field by field because Store can only produce well-formed dates; this text has a
    // month 31 and an hour 99.
    PlayerData::SetEnergyAmount(3);
    PlayerData::SetFullEnergyDate("31.31.2026 99:00");
    scene.Create();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "31.31.2026 99:00"));
    EXPECT_EQ(PlayerData::FullEnergyDate(), "");
    EXPECT_EQ(scene.LastTime(), "05:00");
    // With the date cleared, the counter starts a whole interval, and its first completion writes
    // a readable date again.
    scene.app.RunFor(301.0);
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_EQ(PlayerData::FullEnergyDate(), EnergyScene::DateText(300));
}

TEST_F(EnergyControllerTest, PauseStopsTheCounterAndResumeRecomputesFromTheStoredDate) {
    EnergyScene::Store(3, 450);
    scene.Create();
    EXPECT_EQ(scene.LastTime(), "02:30");
    Pause(true);
    EXPECT_EQ(scene.LastTime(), "FULL");
    scene.app.RunFor(200.0);
    EXPECT_EQ(scene.LastTime(), "FULL");
    EXPECT_EQ(PlayerData::EnergyAmount(), 3);
    // Resuming works from the date alone: 450 - 200 leaves 250 s, so one unit is missing and the
    // counter reads 04:10.
    Pause(false);
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_EQ(scene.LastTime(), "04:10");

    // Right after a tick the stored date is now + missing x add: no extra unit.
    scene.app.RunFor(251.0);
    ASSERT_EQ(PlayerData::EnergyAmount(), 5);
    LevelBehaviour::GameOver.Raise(false);
    LevelBehaviour::GameOver.Raise(false);
    scene.app.RunFor(301.0);
    ASSERT_EQ(PlayerData::EnergyAmount(), 4);
    // The tick rewrote the date to 300 s ahead, so one second of pause leaves 299. The date from
    // the two defeats would leave 298.
    Pause(true);
    scene.app.Step();
    Pause(false);
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_EQ(scene.LastTime(), "04:59");
}

TEST_F(EnergyControllerTest, AClockMovedForwardCreditsTheUnitsAndMovedBackTakesNone) {
    EnergyScene::Store(3, 450);
    scene.Create();
    scene.app.GetClock().JumpWallClock(std::chrono::hours(1));
    // A pause and resume makes the controller read the clock again. The date is now 3150 s in the
    // past, yet the energy stops at 5.
    Pause(true);
    Pause(false);
    EXPECT_EQ(PlayerData::EnergyAmount(), 5);
    EXPECT_EQ(scene.LastTime(), "FULL");

    LevelBehaviour::GameOver.Raise(false);
    // The full date is now 1300 s away, which would mean five missing units, but the 4 already
    // held are kept. Only the counter follows the date: 1300 modulo 300 is 100 s.
    scene.app.GetClock().JumpWallClock(std::chrono::seconds(-1000));
    Pause(true);
    Pause(false);
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_EQ(scene.LastTime(), "01:40");
}

TEST_F(EnergyControllerTest, InfiniteEnergyLetsThePlayerLoseForFreeAndTheRefillGoesOnUnderneath) {
    EnergyScene::Store(3, 600);
    EnergyController& controller = scene.Create();
    controller.OnInfiniteEnergyRewarded(300);
    EXPECT_EQ(scene.LastEnergy(), "∞");
    EXPECT_EQ(scene.LastTime(), "05:00");
    controller.OnInfiniteEnergyRewarded(100);
    EXPECT_EQ(scene.LastTime(), "06:40") << "the second grant extends the first";
    EXPECT_EQ(PlayerData::InfiniteEnergyEndDate(), EnergyScene::DateText(400));
    EXPECT_TRUE(controller.CheckForSufficientEnergy());

    LevelBehaviour::GameOver.Raise(false);
    EXPECT_EQ(PlayerData::EnergyAmount(), 3);
    // The normal full date kept running: 600 - 401 leaves 199 s, so one unit has been credited and
    // 03:19 remains for the last.
    scene.app.RunFor(401.0);
    EXPECT_EQ(PlayerData::InfiniteEnergyEndDate(), "");
    EXPECT_EQ(PlayerData::EnergyAmount(), 4) << "the unit that came due meanwhile";
    EXPECT_EQ(scene.LastEnergy(), "4");
    EXPECT_EQ(scene.LastTime(), "03:19");

    // An argument of 0 still starts a countdown, of 30 seconds.
    controller.OnInfiniteEnergyUsed(0);
    EXPECT_EQ(scene.LastTime(), "00:30");
}

TEST_F(EnergyControllerTest, InfiniteEnergyStoredForLaterComesBackAtStart) {
    EnergyScene::Store(2, 900);
    PlayerData::SetInfiniteEnergyEndDate(EnergyScene::DateText(90));
    EnergyController& controller = scene.Create();
    EXPECT_EQ(scene.LastEnergy(), "∞");
    EXPECT_EQ(scene.LastTime(), "01:30");
    scene.app.GetScene().Destroy(controller.gameObject());
    // Ten seconds past the end of the infinite energy with no controller alive, so the next one
    // has to clear the date itself at start.
    scene.app.RunFor(100.0);

    scene.Create();
    EXPECT_EQ(PlayerData::InfiniteEnergyEndDate(), "");
    EXPECT_EQ(scene.LastEnergy(), "2");
}

// Reaching the cap also drops the full date; a counter left running would add a sixth unit after
// 301 s.
TEST_F(EnergyControllerTest, BuyingUpToTheCapStopsTheCounter) {
    EnergyScene::Store(2, 900);
    EnergyController& controller = scene.Create();
    controller.AddEnergy(3);
    EXPECT_EQ(PlayerData::EnergyAmount(), 5);
    EXPECT_EQ(PlayerData::FullEnergyDate(), "");
    EXPECT_EQ(scene.LastTime(), "FULL");
    scene.app.RunFor(301.0);
    EXPECT_EQ(PlayerData::EnergyAmount(), 5);
}

// 3700 s splits into 1 h, 1 min and 40 s. 25 hours shows only the one hour left beyond the day.
TEST(EnergyCountdownText, ShowsHoursOnlyWhenThereAreAny) {
    EXPECT_EQ(EnergyController::TimeSpanToText(std::chrono::seconds(300)), "05:00");
    EXPECT_EQ(EnergyController::TimeSpanToText(std::chrono::seconds(3700)), "01:01:40");
    EXPECT_EQ(EnergyController::TimeSpanToText(std::chrono::seconds(0)), "00:00");
    EXPECT_EQ(EnergyController::TimeSpanToText(std::chrono::hours(25)), "01:00:00")
        << "whole days are not shown";
}

}  // namespace
