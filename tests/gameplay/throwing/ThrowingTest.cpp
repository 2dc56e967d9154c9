/*
 * Plays throws in a headless level and checks the way from an aim to its result: pointer position
 * to direction, direction to clockwise angle, angle to target ball and insertion slot.
 * ThrowingScene owns the app and a LevelDriver that starts levels, throws and steps frames.
 * Results are read both from the balls in the scene and from the saved GameState, which have to
 * agree. A throw is accepted only when the centre ball is ready and the ring is at rest, so tests
 * call WaitUntilReady between throws unless the refusal is what they check.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../level/LevelRecords.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/world/Screen.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/PopOneElement.h"
#include "gameplay/RainbowBallElement.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/ring/BallSpawnController.h"
#include "gameplay/throwing/ThrowingBallController.h"

using LevelRecords::Ball;

namespace {

// The driver works on app and is therefore declared after it. The accessors ask the driver each
// time, so they need a level that has been started.
struct ThrowingScene {
    engine::HeadlessApp app;
    LevelDriver driver{app};

    LevelBehaviour& Start(GameInfo info) {
        LevelBehaviour& level = driver.StartLevel(std::move(info));
        driver.WaitUntilReady();
        return level;
    }
    ThrowingBallBehaviour& Throwing() { return *driver.Level()->GetComponent<ThrowingBallBehaviour>(); }
    GameState& State() { return driver.Info().CurrentState; }
    // Searches by instance id, which stays with a ball when it moves from the centre into the
    // ring; gives -1 when no ring ball has it.
    int RingIndexOf(const std::string& instanceId) {
        const std::vector<BallBehaviour*> ring = driver.Ring();
        auto found = std::find_if(ring.begin(), ring.end(), [&](const BallBehaviour* ball) {
            return ball->State.InstanceId == instanceId;
        });
        return found == ring.end() ? -1 : static_cast<int>(found - ring.begin());
    }
};

// The outline is the ball's first child, so this reads the preview only as long as that child
// stays at index 0.
bool Outlined(const BallBehaviour& ball) {
    return ball.transform().GetChild(0).gameObject().ActiveSelf();
}

}  // namespace

TEST(ThrowingBallBehaviour, DirectionsTurnIntoClockwiseBearings) {
    struct Case {
        glm::vec3 direction;
        float angle;
    };
    // 340 degrees lies left of the top, at about (-0.34, 0, 0.94). It shows that bearings stay
    // positive and do not come back as -20.
    const float r340 = 340.0f * 3.14159265f / 180.0f;
    for (const Case& c : {Case{{0, 0, 1}, 0.0f}, Case{{1, 0, 0}, 90.0f}, Case{{0, 0, -1}, 180.0f},
                          Case{{-1, 0, 0}, 270.0f}, Case{{std::sin(r340), 0, std::cos(r340)}, 340.0f}}) {
        EXPECT_NEAR(ThrowingBallBehaviour::DirToAngle(c.direction), c.angle, 1e-3f) << c.angle;
    }
}

// Aim angle -> the slot a thrown ball enters and the ball the aim targets.
TEST(ThrowingBallBehaviour, AimAnglesGiveInsertionSlotsAndTargets) {
    // The expected slots fit a step of whole degrees. For 14 balls take 26: 340 / 26 = 13.08 is
    // nearest to ball 13 and enters after it at 14, 334 / 26 = 12.85 enters before it at 13, and
    // 356 / 26 = 13.69 rounds to 14, which wraps to ball 0. For 16 balls take 22: 33 / 22 = 1.5
    // targets ball 2, where an even 22.5 would give ball 1.
    struct Case {
        int ring;
        float angle;
        int insertedAt;
        int target;
    };
    for (const Case& c : {Case{14, 340.0f, 14, 13}, Case{14, 356.0f, 14, 0}, Case{14, 334.0f, 13, 13},
                          Case{14, 0.0f, 1, 0}, Case{16, 33.0f, 2, 2}, Case{16, 22.0f, 2, 1}}) {
        // Each case needs a fresh level, because the throw changes the ring.
        ThrowingScene scene;
        scene.Start(LevelRecords::Moves(LevelRecords::Striped(c.ring), {Ball(BallId::Green)}, 30));
        std::vector<BallBehaviour*> before = scene.driver.Ring();
        EXPECT_EQ(scene.Throwing().GetClosestBall(c.angle), before[c.target]) << c.ring << " at " << c.angle;
        // Read before the throw, while the ball is still the centre ball.
        const std::string thrown = scene.driver.CenterBall()->State.InstanceId;
        ASSERT_TRUE(scene.driver.Throw(c.angle));
        EXPECT_EQ(scene.RingIndexOf(thrown), c.insertedAt) << c.ring << " at " << c.angle;
        EXPECT_EQ(scene.State().Balls[c.insertedAt].InstanceId, thrown);
        EXPECT_EQ(scene.State().ThrownBallCount, 1);
    }
}

TEST(ThrowingBallController, PointerAtTheTopAimsAtZeroAndAtTheRightAtNinety) {
    ThrowingScene scene;
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(8), {Ball(BallId::Green)}, 30));
    const ThrowingBallController& controller = *scene.driver.Level()->ThrowingBallController();
    const float w = static_cast<float>(engine::Screen::Width()),
                h = static_cast<float>(engine::Screen::Height());
    // Screen y grows upwards, so the full height is the top edge, straight above the centre.
    engine::Input::InjectPointerDown({w * 0.5f, h});
    scene.driver.Step();
    EXPECT_NEAR(ThrowingBallBehaviour::DirToAngle(controller.Input()), 0.0f, 1e-3f);
    engine::Input::InjectPointerMove({w, h * 0.5f});
    scene.driver.Step();
    EXPECT_NEAR(ThrowingBallBehaviour::DirToAngle(controller.Input()), 90.0f, 1e-3f);
}

TEST(ThrowingBallController, ReleaseAtTheCentreIsRefusedAndTheNextPressWorks) {
    ThrowingScene scene;
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(8), {Ball(BallId::Green)}, 30));
    const glm::vec2 centre(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
    // A pointer at the exact centre gives no direction to throw in, so the release must use up no
    // ball and must not block the next press.
    engine::Input::InjectPointerDown(centre);
    scene.driver.Step();
    engine::Input::InjectPointerUp(centre);
    scene.driver.Step();
    EXPECT_EQ(scene.State().ThrownBallCount, 0);
    EXPECT_EQ(scene.State().RemainingBalls, 30);
    EXPECT_TRUE(scene.driver.Throw(90.0f));
    EXPECT_EQ(scene.State().RemainingBalls, 29);
}

TEST(ThrowingBallController, ThrowsWaitForTheGrowingBallAndForTheRefill) {
    ThrowingScene scene;
    // Calls the driver directly because Start would wait until the ball has grown, and the first
    // refusal could not be seen.
    scene.driver.StartLevel(LevelRecords::Moves(LevelRecords::Striped(8), {Ball(BallId::Green)}, 30));
    int thrown = 0;
    engine::Subscription counting(ThrowingBallBehaviour::BallThrown, [&] { ++thrown; });
    EXPECT_FALSE(scene.driver.Throw(90.0f)) << "the centre ball is still growing in";
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    EXPECT_TRUE(scene.driver.Throw(90.0f));
    EXPECT_FALSE(scene.driver.Throw(90.0f)) << "the first throw is still being resolved";
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(scene.State().RemainingBalls, 29);
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    EXPECT_TRUE(scene.driver.Throw(90.0f));
}

TEST(ThrowingBallController, ThrowingIsOnAgainAtEachLevelStart) {
    ThrowingScene scene;
    // The switch is static and outlives a level; starting a level has to turn throwing on again.
    ThrowingBallController::Toggle(false);
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(8), {Ball(BallId::Green)}, 30));
    EXPECT_FALSE(ThrowingBallController::Disabled());
    EXPECT_TRUE(scene.driver.Throw(90.0f));
}

TEST(ThrowingBallBehaviour, APlainBallThrownAtADynamiteKeepsTheQueueHead) {
    ThrowingScene scene;
    std::vector<BallState> ring = LevelRecords::Striped(12);
    // With 12 balls the step is 30 degrees, so a throw at 90 hits slot 3.
    ring[3] = Ball(BallId::Dynamite);
    scene.Start(LevelRecords::Moves(ring, {Ball(BallId::Yellow), Ball(BallId::Blue)}, 30));
    const std::string head = scene.State().CentralBalls[0].InstanceId;
    int decreases = 0;
    engine::Subscription counting(ThrowingBallBehaviour::RemainingBallCountDecrease, [&] { ++decreases; });
    ASSERT_TRUE(scene.driver.Throw(90.0f));
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    EXPECT_EQ(decreases, 1);
    // The throw costs one of the remaining balls, but the ball never joins the ring, so it does
    // not count as thrown and the same instance returns to the centre.
    EXPECT_EQ(scene.State().ThrownBallCount, 0);
    EXPECT_EQ(scene.driver.CenterBall()->State.BallId, BallId::Yellow);
    EXPECT_EQ(scene.driver.CenterBall()->State.InstanceId, head);
}

TEST(ThrowingBallBehaviour, AThrownBombBringsBackTheBallItReplaced) {
    ThrowingScene scene;
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(12), {Ball(BallId::Green)}, 30));
    const std::string green = scene.driver.CenterBall()->State.InstanceId;
    PopOneElement::PowerUpBallUsed.Raise(BallSpecialty::Bomb);
    ASSERT_EQ(scene.driver.CenterBall()->State.BallId, BallId::Bomb);
    // The swapped-in bomb has to become ready before it can be thrown.
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    ASSERT_TRUE(scene.driver.Throw(90.0f));
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    // Compares the instance and not just the colour: the very ball the bomb displaced must come
    // back, not a new green one.
    EXPECT_EQ(scene.driver.CenterBall()->State.InstanceId, green);
    EXPECT_EQ(scene.driver.Ring().size(), 12u) << "the bomb's target is gone and the ring refilled";
}

TEST(ThrowingBallBehaviour, PreviewsOutlineWhatTheThrowWouldTake) {
    ThrowingScene scene;
    std::vector<BallState> ring = LevelRecords::Striped(12);
    ring[1] = Ball(BallId::Yellow);  // slots 0 and 1 are yellow
    scene.Start(LevelRecords::Moves(ring, {Ball(BallId::Yellow)}, 30));
    ThrowingBallBehaviour& throwing = scene.Throwing();
    // Taken once for all previews; aiming and swapping the centre ball leave the ring as it is.
    const std::vector<BallBehaviour*> balls = scene.driver.Ring();
    auto outlined = [&] {
        std::vector<int> slots;
        for (int i = 0; i < static_cast<int>(balls.size()); ++i)
            if (Outlined(*balls[i])) slots.push_back(i);
        return slots;
    };
    throwing.PointTarget({0, 0, 1});
    EXPECT_EQ(outlined(), (std::vector<int>{0, 1})) << "a yellow aimed at the yellow run";
    throwing.PointTarget({0, 0, -1});
    // Also shows that the new aim has cleared the outlines of the one before.
    EXPECT_TRUE(outlined().empty()) << "a yellow aimed at a blue ball";
    PopOneElement::PowerUpBallUsed.Raise(BallSpecialty::Bomb);
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    // The aim is given again because the centre ball has changed; 180 degrees at a step of 30 is
    // slot 6.
    throwing.PointTarget({0, 0, -1});
    EXPECT_EQ(outlined(), (std::vector<int>{6})) << "a bomb outlines just its target";
}

TEST(ThrowingBallBehaviour, AnEmptyRingNeverDividesByZero) {
    ThrowingScene scene;
    scene.Start(LevelRecords::Moves({}, {Ball(BallId::Green)}, 30));
    EXPECT_EQ(scene.Throwing().GetClosestBall(90.0f), nullptr);
    EXPECT_EQ(scene.Throwing().GetBall(3, -5), nullptr);
    scene.Throwing().PointTarget({1, 0, 0});
    // With no neighbours there is no angle step to compute, yet the throw is accepted and its ball
    // becomes the whole ring.
    EXPECT_TRUE(scene.driver.Throw(90.0f));
    EXPECT_EQ(scene.driver.Ring().size(), 1u);
}

// A power-up chosen while a throw resolves (as the buttons and a paid video raise it) waits for the
// ring's rest: the thrown ball goes its way, the resolution ends, and the queue head stays.
TEST(ThrowingBallController, APowerUpChosenDuringAThrowTakesTheCentreOnceTheRingRests) {
    struct Case {
        const char* name;
        std::optional<BallId> target;
        // The queue entry the next centre ball comes from: a plain insertion uses up the head.
        int nextHead;
    };
    for (const Case& c :
         {Case{"plain insertion", std::nullopt, 1}, Case{"onto a dynamite", BallId::Dynamite, 0},
          Case{"onto a disco ball", BallId::Disco, 0}}) {
        ThrowingScene scene;
        std::vector<BallState> ring = LevelRecords::Striped(12);
        if (c.target) ring[3] = Ball(*c.target);  // the ball an aim at 90 degrees targets
        scene.Start(LevelRecords::Moves(ring, {Ball(BallId::Yellow), Ball(BallId::Blue)}, 30));
        const std::string thrown = scene.driver.CenterBall()->State.InstanceId;
        // Read before the throw, while nextHead still indexes the full queue. After a plain
        // insertion the entry at 1 moves up to the front; dynamite and disco ball leave the entry
        // at 0 there.
        const std::string head = scene.State().CentralBalls[c.nextHead].InstanceId;
        int filled = 0;
        engine::Subscription counting(BallSpawnController::RingFilled, [&] { ++filled; });

        ASSERT_TRUE(scene.driver.Throw(90.0f)) << c.name;
        // Raised in the same frame as the throw, before any of its resolution has run.
        RainbowBallElement::PowerUpBallUsed.Raise(BallSpecialty::Rainbow);
        bool swappedEarly = false;
        // The frame limit turns a throw that never resolves into a failure instead of an endless
        // loop. The centre is checked before each step and may be empty meanwhile; one early
        // rainbow is enough to keep swappedEarly set.
        for (int frame = 0; filled == 0 && frame < 1500; ++frame) {
            const BallBehaviour* centre = scene.driver.CenterBall();
            swappedEarly = swappedEarly || (centre && centre->State.BallId == BallId::Rainbow);
            scene.driver.Step();
        }
        EXPECT_FALSE(swappedEarly) << c.name;
        ASSERT_EQ(filled, 1) << c.name << ": the throw never resolved";
        ASSERT_TRUE(scene.driver.WaitUntilReady()) << c.name;
        EXPECT_EQ(scene.driver.CenterBall()->State.BallId, BallId::Rainbow) << c.name;
        if (!c.target) {
            EXPECT_GE(scene.RingIndexOf(thrown), 0) << "the thrown ball stays in the ring";
            EXPECT_EQ(scene.State().ThrownBallCount, 1);
        }
        // Stops the test before the first entry of an empty queue would be read.
        ASSERT_FALSE(scene.State().CentralBalls.empty()) << c.name;
        EXPECT_EQ(scene.State().CentralBalls[0].InstanceId, head) << c.name << ": the queue head was used up";
        EXPECT_TRUE(scene.driver.Throw(270.0f)) << c.name << ": throwing goes on";
    }
}
