/*
 * Runs a GameStateController inside a headless app and checks how it fills in random balls,
 * publishes changes, keeps undo snapshots and hands out its instance. The fixture listens to the
 * static Updated event from construction on, so the updates a test causes land in one list as
 * copies of state and mode. A test loads a level with InitializeState or RestoreState first. A
 * throw is then a pair of calls, StageState before the change and OverwriteState after it, and
 * raising UndoUsed takes such throws back.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "gameplay/GameStateController.h"
#include "gameplay/UndoElement.h"
#include "support/LogCapture.h"

namespace {

BallState Ball(BallId id, BallIdDefinition definition = BallIdDefinition::Specified) {
    BallState ball;
    ball.BallId = id;
    ball.IdDefinition = definition;
    return ball;
}

class GameStateControllerTest : public ::testing::Test {
protected:
    GameStateControllerTest()
        : controller(app.GetScene().CreateObject("GameState").AddComponent<GameStateController>()),
          recording(GameStateController::Updated, [this](GameInfo& info, StateUpdateMode mode) {
              // The pair stores a copy of the state, so a recorded entry keeps its value when the
              // controller's live state changes later.
              updates.emplace_back(info.CurrentState, mode);
          }) {}

    // A throw as play does it: staged first, then the state moves on and the ring is refilled.
    void ThrowAndRefill() {
        controller.StageState();
        GameState& state = controller.GameInfo()->CurrentState;
        // GameInfo() gives access to the live state, so these edits change it in place. Staging
        // has to come first, or the snapshot would already contain the throw.
        state.ThrownBallCount += 1;
        state.Balls.push_back(Ball(BallId::Green));
        controller.OverwriteState();
    }

    // Declaration order matters here: the controller is created in the app's scene, so app must
    // exist before it. The subscription comes last and is destroyed first, while the vector its
    // callback writes to is still there.
    engine::HeadlessApp app;
    GameStateController& controller;
    std::vector<std::pair<GameState, StateUpdateMode>> updates;
    engine::Subscription recording;
};

}  // namespace

TEST_F(GameStateControllerTest, ColourPoolKeepsFirstAppearanceAndRandomBallsDrawFromIt) {
    GameInfo level;
    // The second Yellow adds nothing to the pool, and neither does the random ball, which has no
    // colour yet. Upcoming balls count too, but Dynamite is left out, so the pool becomes Yellow,
    // Blue, Green in order of appearance.
    level.CurrentState.Balls = {Ball(BallId::Yellow), Ball(BallId::Blue), Ball(BallId::Yellow),
                                Ball(BallId::Empty, BallIdDefinition::Random)};
    level.CurrentState.UpcomingBalls = {Ball(BallId::Green), Ball(BallId::Dynamite)};
    level.CurrentState.CentralBalls = {Ball(BallId::Empty, BallIdDefinition::Random)};
    level.CurrentState.UpcomingBalls[1].Source = BallSource::Upcoming;
    // Copied before the call because InitialState must match the level as handed in, with its
    // random balls still Empty, while the live state already holds drawn colours.
    const GameState handedIn = level.CurrentState;

    controller.InitializeState(level);

    const std::vector<BallId> pool{BallId::Yellow, BallId::Blue, BallId::Green};
    EXPECT_EQ(controller.RandomBallIDs(), pool);
    EXPECT_EQ(controller.InitialState(), handedIn);
    const GameState& state = controller.GameInfo()->CurrentState;
    // These are the two balls marked Random. The draw is free within the pool, so the test checks
    // membership instead of a fixed colour, and that the Random mark survives the draw.
    for (const BallState* ball : {&state.Balls[3], &state.CentralBalls[0]}) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), ball->BallId), pool.end());
        EXPECT_EQ(ball->IdDefinition, BallIdDefinition::Random);
    }
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].second, StateUpdateMode::Initialize);
    EXPECT_EQ(updates[0].first, state);
}

TEST_F(GameStateControllerTest, ARestoredRecordKeepsItsColoursAndItsHistory) {
    GameInfo played;
    // Orange is a colour drawn earlier for a random ball, so it must stay on the ball but not
    // enter the pool, which ends up as Yellow alone. The Empty random ball must not get a colour
    // on restoring.
    played.CurrentState.Balls = {Ball(BallId::Yellow), Ball(BallId::Orange, BallIdDefinition::Random),
                                 Ball(BallId::Empty, BallIdDefinition::Random)};
    played.UndoStack.Push(GameState{});
    controller.InitializeState(GameInfo{});
    // Leaves a snapshot staged but not committed. If RestoreState kept it, the OverwriteState at
    // the end would push it and the history would count 2 instead of 1.
    controller.StageState();

    controller.RestoreState(played);
    EXPECT_EQ(*controller.GameInfo(), played) << "no colour drawn, the history kept";
    EXPECT_EQ(controller.InitialState(), played.CurrentState);
    EXPECT_EQ(controller.RandomBallIDs(), (std::vector<BallId>{BallId::Yellow}));
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].second, StateUpdateMode::Initialize);
    controller.OverwriteState();
    EXPECT_EQ(controller.GameInfo()->UndoStack.Count(), 1) << "a snapshot staged before is dropped";
}

TEST_F(GameStateControllerTest, PoolKeepsBombAndRainbowAndDropsDiscoAndEmpty) {
    // In the first case no ball qualifies, so the pool is empty. In the second, Bomb appears twice
    // but is listed once, at its first position, and Disco is skipped.
    const struct {
        std::vector<BallId> ring;
        std::vector<BallId> pool;
    } cases[] = {
        {{BallId::Disco, BallId::Empty, BallId::Dynamite}, {}},
        {{BallId::Bomb, BallId::Disco, BallId::Orange, BallId::Rainbow, BallId::Bomb},
         {BallId::Bomb, BallId::Orange, BallId::Rainbow}},
    };
    for (const auto& c : cases) {
        GameInfo level;
        for (BallId id : c.ring) level.CurrentState.Balls.push_back(Ball(id));
        controller.InitializeState(level);
        EXPECT_EQ(controller.RandomBallIDs(), c.pool);
    }
}

TEST_F(GameStateControllerTest, RandomBallsWithAnEmptyPoolStayEmptyAndAreReported) {
    test::LogCapture log;
    GameInfo level;
    level.levelId = 9;
    // Disco does not enter the pool, so there is nothing to draw from for the random ball. The
    // load must still finish and publish its one update.
    level.CurrentState.Balls = {Ball(BallId::Disco), Ball(BallId::Empty, BallIdDefinition::Random)};
    controller.InitializeState(level);
    EXPECT_EQ(controller.GameInfo()->CurrentState.Balls[1].BallId, BallId::Empty);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "level 9 has random balls"));
    EXPECT_EQ(updates.size(), 1u);
}

TEST_F(GameStateControllerTest, UndoWalksBackAcrossThrowsAndRefills) {
    GameInfo level;
    level.CurrentState.Balls = {Ball(BallId::Yellow)};
    controller.InitializeState(level);
    const GameState start = controller.GameInfo()->CurrentState;
    ThrowAndRefill();
    const GameState afterFirst = controller.GameInfo()->CurrentState;
    ThrowAndRefill();

    ASSERT_EQ(controller.GameInfo()->UndoStack.Count(), 2);
    // The front of Snapshots() is the newest entry: after two throws the stack holds the start and
    // the state after the first throw, and the latter is in front.
    EXPECT_EQ(controller.GameInfo()->UndoStack.Snapshots().front(), afterFirst);
    EXPECT_EQ(updates.back().second, StateUpdateMode::CacheAndForward);

    updates.clear();
    UndoElement::UndoUsed.Raise();
    EXPECT_EQ(controller.GameInfo()->CurrentState, afterFirst);
    UndoElement::UndoUsed.Raise();
    EXPECT_EQ(controller.GameInfo()->CurrentState, start);
    // Two throws left two snapshots, so this third undo finds none. It must change nothing and
    // publish nothing, which is why only two updates are expected below.
    UndoElement::UndoUsed.Raise();
    EXPECT_EQ(controller.GameInfo()->CurrentState, start);

    ASSERT_EQ(updates.size(), 2u);
    // An undo is published as Initialize, unlike a committed throw, which is published as
    // CacheAndForward.
    EXPECT_EQ(updates[0], std::make_pair(afterFirst, StateUpdateMode::Initialize));
    EXPECT_EQ(updates[1], std::make_pair(start, StateUpdateMode::Initialize));
    EXPECT_EQ(controller.GameInfo()->UndoStack.Count(), 0);
}

TEST_F(GameStateControllerTest, RefillWithoutAThrowAddsNoSnapshot) {
    controller.InitializeState(GameInfo{});
    ThrowAndRefill();
    updates.clear();

    // Nothing was staged since the last commit, so the history stays at one entry, yet listeners
    // are still told about the new state.
    controller.OverwriteState();

    EXPECT_EQ(controller.GameInfo()->UndoStack.Count(), 1);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].second, StateUpdateMode::CacheAndForward);
}

TEST_F(GameStateControllerTest, ADisabledControllerIgnoresTheUndoButton) {
    controller.InitializeState(GameInfo{});
    ThrowAndRefill();
    controller.gameObject().SetActive(false);
    UndoElement::UndoUsed.Raise();
    EXPECT_EQ(controller.GameInfo()->UndoStack.Count(), 1);
}

TEST_F(GameStateControllerTest, SubscribeCallsBackAtOnceAndStopsWhenTheHandleGoes) {
    controller.InitializeState(GameInfo{});
    std::vector<StateUpdateMode> modes;
    // The first callback comes from Subscribe itself, since InitializeState ran before the handle
    // existed. The vector is declared before the handle so that it outlives the callback.
    engine::Subscription subscription =
        controller.Subscribe([&modes](GameInfo&, StateUpdateMode mode) { modes.push_back(mode); });
    EXPECT_EQ(modes, std::vector<StateUpdateMode>{StateUpdateMode::Initialize});

    controller.UpdateState(StateUpdateMode::CacheAndForward);
    subscription.Reset();
    // Published after the reset, so it must not reach the vector. A third entry would mean the
    // callback was still attached.
    controller.UpdateState(StateUpdateMode::Initialize);
    EXPECT_EQ(modes,
              (std::vector<StateUpdateMode>{StateUpdateMode::Initialize, StateUpdateMode::CacheAndForward}));
}

TEST_F(GameStateControllerTest, InstanceIsLookedUpAgainAfterTheCachedOneDies) {
    EXPECT_EQ(GameStateController::Instance(), &controller);
    engine::Destroy(&controller.gameObject());
    // After this step the fixture's controller reference points to a destroyed component and must
    // not be used again.
    app.Step();
    EXPECT_EQ(GameStateController::Instance(), nullptr);
    auto& replacement = app.GetScene().CreateObject("Replacement").AddComponent<GameStateController>();
    EXPECT_EQ(GameStateController::Instance(), &replacement);
}
