/*
 * Plays small levels headlessly to check when running out of throws or seconds loses a level, what
 * the counter shows meanwhile, and when the thorns glow. ConditionScene subscribes to both
 * LoseGameCondition events before a test starts its level, so its vectors also hold whatever the
 * start itself raises. The tests then move the game on through the driver and the app and compare
 * the vectors, the counter text and the level record.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "LevelRecords.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/CountdownLose.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/level/LoseConditionElement.h"
#include "gameplay/level/LoseGameCondition.h"
#include "gameplay/level/ThornsBehaviour.h"
#include "gameplay/ring/BallSortingController.h"

using LevelRecords::Ball;

namespace {

struct ConditionScene {
    engine::HeadlessApp app;
    // The driver keeps to this app, so app is declared first and is destroyed last.
    LevelDriver driver{app};
    std::vector<bool> losses;
    std::vector<std::tuple<bool, DangerType, int>> dangers;
    // Both callbacks capture this, so a scene must stay where it was built. They come after the
    // vectors they write to and are destroyed before them.
    engine::Subscription lose{LoseGameCondition::LoseConditionOccurred,
                              [this](bool instant) { losses.push_back(instant); }};
    engine::Subscription danger{LoseGameCondition::Danger, [this](bool on, DangerType type, int amount) {
                                    dangers.emplace_back(on, type, amount);
                                }};

    LoseConditionElement& Element() {
        return *driver.Level()->gameObject().GetComponentInChildren<LoseConditionElement>();
    }
    // Reads the label from the first child of the element's object, so it needs a started level
    // and the label at child 0.
    std::string Shown() {
        return Element()
            .gameObject()
            .transform()
            .GetChild(0)
            .gameObject()
            .GetComponent<engine::ui::Text>()
            ->GetText();
    }
};

}  // namespace

TEST(BallCountLose, EachThrowSpendsAMoveAndWarnsFromTheThreshold) {
    struct Case {
        int moves;
        bool danger;
        bool lost;
    };
    // The warning threshold lies at 5 moves left: 1 move leaves 0, which warns and loses, 6 leaves
    // 5, which only warns, and 7 leaves 6, which does neither.
    for (const Case& c : {Case{1, true, true}, Case{6, true, false}, Case{7, false, false}}) {
        ConditionScene scene;
        scene.driver.StartLevel(
            LevelRecords::Moves(LevelRecords::Striped(12), {Ball(BallId::Green)}, c.moves));
        ASSERT_TRUE(scene.driver.WaitUntilReady());
        EXPECT_EQ(scene.Shown(), std::to_string(c.moves));
        ASSERT_TRUE(scene.driver.Throw(90.0f));
        const int left = c.moves - 1;
        EXPECT_EQ(scene.Shown(), std::to_string(left));
        // The throw raises the event even when the danger is off, and starting the level raises
        // none, hence exactly one.
        ASSERT_EQ(scene.dangers.size(), 1u);
        EXPECT_EQ(scene.dangers[0], std::make_tuple(c.danger, DangerType::RemainingBall, left)) << c.moves;
        EXPECT_EQ(scene.losses, c.lost ? std::vector<bool>{false} : std::vector<bool>{}) << c.moves;
        EXPECT_EQ(scene.driver.Info().CurrentState.RemainingBalls, left);
    }
}

TEST(CountdownLose, CountsDownWarnsAndLosesOneSecondAfterZero) {
    ConditionScene scene;
    scene.driver.StartLevel(LevelRecords::Countdown(LevelRecords::Striped(12), {Ball(BallId::Green)}, 20));
    scene.app.Step();
    EXPECT_EQ(scene.Shown(), "20");
    // The half second keeps each check between two ticks: 4.5 seconds take off four, 20 to 16, and
    // 5.5 take off five.
    scene.app.RunFor(4.5);
    EXPECT_EQ(scene.Shown(), "16");
    EXPECT_FALSE(std::get<0>(scene.dangers.back()));
    scene.app.RunFor(1.0);
    EXPECT_EQ(scene.Shown(), "15");
    EXPECT_EQ(scene.dangers.back(), std::make_tuple(true, DangerType::RemainingTime, 15));
    scene.app.RunFor(15.0);
    EXPECT_EQ(scene.Shown(), "0");
    EXPECT_TRUE(scene.losses.empty());
    scene.app.RunFor(1.0);
    EXPECT_EQ(scene.losses, std::vector<bool>{true});
    // Zero is shown for a whole second, and the tick that loses takes the record to -1.
    EXPECT_EQ(scene.driver.Info().CurrentState.TimeInSeconds, -1);
}

TEST(CountdownLose, AnOpenPopupStopsTheCountAndGivesThePartSecondBack) {
    ConditionScene scene;
    scene.driver.StartLevel(LevelRecords::Countdown(LevelRecords::Striped(12), {Ball(BallId::Green)}, 10));
    auto* countdown = dynamic_cast<CountdownLose*>(scene.Element().Condition());
    ASSERT_NE(countdown, nullptr);
    scene.app.RunFor(0.6);
    // The popup opens 0.6 seconds into the first second. Had that part been kept, the 0.5 seconds
    // after closing would make 1.1 and show 9. The text still reads 10, so the second starts
    // afresh.
    countdown->PopupOnOpening("SomePopup");
    scene.app.RunFor(5.0);
    EXPECT_EQ(scene.Shown(), "10");
    countdown->OnAllPopupsClosed();
    scene.app.RunFor(0.5);
    EXPECT_EQ(scene.Shown(), "10");
    scene.app.RunFor(1.0);
    EXPECT_EQ(scene.Shown(), "9");
}

TEST(CountdownLose, AnUndoRestartsFromTheRestoredSeconds) {
    ConditionScene scene;
    scene.driver.StartLevel(LevelRecords::Countdown(LevelRecords::Striped(12), {Ball(BallId::Green)}, 30));
    scene.app.RunFor(3.0);
    // The seconds go straight into the record, and the Initialize update makes the condition take
    // them up at once, with no frame in between.
    scene.driver.Info().CurrentState.TimeInSeconds = 12;
    scene.driver.State().UpdateState(StateUpdateMode::Initialize);
    EXPECT_EQ(scene.Shown(), "12");
    scene.app.RunFor(1.5);
    EXPECT_EQ(scene.Shown(), "11");
}

TEST(ThornsBehaviour, GlowWhileAnyDangerSourceIsOn) {
    engine::HeadlessApp app;
    engine::GameObject& object = app.GetScene().CreateObject("Thorns");
    engine::SpriteRenderer& glow = object.AddComponent<engine::SpriteRenderer>();
    ThornsBehaviour& thorns = object.AddComponent<ThornsBehaviour>();
    thorns.SetGlowRenderers({&glow});

    BallSortingController::Danger.Raise(true, DangerType::MaxBall, 19);
    LoseGameCondition::Danger.Raise(true, DangerType::RemainingBall, 3);
    EXPECT_TRUE(thorns.IsAnimating());
    app.RunFor(0.5);
    EXPECT_GT(glow.GetColor().r, glow.GetColor().g);
    // Only one of the two sources goes off here, so the glow must go on until the other does too.
    LoseGameCondition::Danger.Raise(false, DangerType::RemainingBall, 6);
    EXPECT_TRUE(thorns.IsAnimating());
    BallSortingController::Danger.Raise(false, DangerType::MaxBall, 12);
    EXPECT_FALSE(thorns.IsAnimating());
    app.RunFor(0.6);
    EXPECT_NEAR(glow.GetColor().g, 1.0f, 1e-4f);
}
