/*
 * Checks how the ring is refilled, rebuilt and supplied with centre balls. FillRing adds its first
 * missing ball inside the call and the others over later frames, then raises RingFilled; with
 * nothing missing it raises the event at once. The tests run frames by hand to time this, and
 * compare the ring with its record at the end. The last test joins throwing, matching and
 * refilling into one loop driven by their events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RingScene.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

namespace {

// Counts the RingFilled events and keeps the game time of the latest; -1 means none came. The
// subscription is declared last, so the fields it writes exist before it starts and outlive it.
// Its callback holds this, so a recorder must stay where it was built.
struct FillRecorder {
    int filled = 0;
    double filledAt = -1.0;
    engine::Subscription s{BallSpawnController::RingFilled, [this] {
                               ++filled;
                               filledAt = engine::Time::GameTime();
                           }};
};

std::string Balls(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::string(1, "YGBO"[i % 4]) + " ";
    return text;
}

}  // namespace

TEST(BallSpawnController, RefillPacesItsBallsAndEndsWithRingFilled) {
    struct Case {
        int ring, target;
        // Game time between two balls: 0.2 when three are missing, 0.15 when ten are. A ring at or
        // above its target has no waits and logs a line instead.
        double per;
        bool logged;
    } cases[] = {{11, 14, 0.2, false}, {4, 14, 0.15, false}, {16, 14, 0.0, true}, {14, 14, 0.0, true}};
    for (const Case& c : cases) {
        RingScene scene;
        test::LogCapture log;
        scene.Start(Balls(c.ring), c.target);
        FillRecorder recorder;
        const double start = engine::Time::GameTime();
        std::vector<double> addedAt;
        scene.spawn->FillRing();
        const int need = std::max(0, c.target - c.ring);
        if (need > 0) {
            // The first ball is entered by hand at time 0 and the loop counts growth after the
            // call. Had the call not added it, the count below would be one too high.
            addedAt.push_back(0.0);
            // Ten balls at 0.15 need about 1.5, so the bound of 3 ends the loop only when the
            // refill stalls.
            while (recorder.filled == 0 && engine::Time::GameTime() - start < 3.0) {
                const std::size_t before = scene.Ring().size();
                scene.app.Step();
                if (scene.Ring().size() > before) addedAt.push_back(engine::Time::GameTime() - start);
            }
        }
        ASSERT_EQ(static_cast<int>(addedAt.size()), need) << c.ring;
        // Each wait ends on the first frame at or after its time.
        if (need > 0) addedAt.push_back(recorder.filledAt - start);
        for (std::size_t i = 1; i < addedAt.size(); ++i) {
            EXPECT_GE(addedAt[i] - addedAt[i - 1], c.per - 1e-6) << c.ring << " ball " << i;
            // A wait may overrun by one frame of 0.02; the tiny extra absorbs rounding.
            EXPECT_LE(addedAt[i] - addedAt[i - 1], c.per + 0.02 + 1e-6) << c.ring << " ball " << i;
        }
        EXPECT_EQ(recorder.filled, 1);
        if (need == 0) {
            // No frame has run, so the times match exactly: the event came from inside FillRing.
            EXPECT_EQ(recorder.filledAt, start);
        }
        // A ring above its target keeps its balls: 16 with a target of 14 stays 16.
        EXPECT_EQ(scene.Current().PlacedBallCount, std::max(c.ring, c.target));
        EXPECT_EQ(log.Contains(engine::LogChannel::Info, "<color=yellow>Ring Filled</color>"), c.logged);
        EXPECT_TRUE(scene.RingMatchesRecord());
        for (BallBehaviour* ball : scene.Ring()) EXPECT_FLOAT_EQ(ball->MoveDuration(), 0.25f);
    }
}

TEST(BallSpawnController, RefillTakesUpcomingBallsThenRandomOnesAtSlotZero) {
    RingScene scene;
    scene.Start("Y G B", 6, "G B");
    scene.spawn->FillRing();
    scene.Settle();
    // Each new ball goes in at slot 0 and pushes the rest along: YGB becomes GYGB, then BGYGB,
    // then a random ball leads. That first letter is unknown, so it is cut off.
    EXPECT_EQ(scene.Kinds().substr(1), "BGYGB");
    EXPECT_TRUE(scene.Current().UpcomingBalls.empty());
    EXPECT_TRUE(scene.RingMatchesRecord());
}

TEST(BallSpawnController, RefillAskedForWhileOneRunsAddsThroughIt) {
    RingScene scene;
    scene.Start(Balls(4), 8);
    FillRecorder recorder;
    scene.spawn->FillRing();
    scene.app.RunFor(0.3);
    scene.spawn->FillRing();
    // The target is raised from 8 to 10 while the refill runs. The running refill has to reach the
    // new target and raise a single event, rather than a second one starting beside it.
    scene.spawn->Info()->PlacedBallCount = 10;
    scene.spawn->FillRing();
    scene.Settle();
    EXPECT_EQ(recorder.filled, 1);
    EXPECT_EQ(scene.Ring().size(), 10u);
    EXPECT_EQ(scene.Current().PlacedBallCount, 10);
    EXPECT_TRUE(scene.RingMatchesRecord());
}

TEST(BallSpawnController, RefillEndsWithTheLevelObject) {
    RingScene scene;
    scene.Start(Balls(4), 14);
    FillRecorder recorder;
    scene.spawn->FillRing();
    scene.app.RunFor(0.5);
    // Ten missing balls take about 1.5, so at 0.5 the refill is still under way. The ring object
    // is a child of the level object and goes with it; afterwards the test reads just its own
    // recorder.
    scene.app.GetScene().Destroy(scene.level->gameObject());
    scene.Settle(2.0);
    EXPECT_EQ(recorder.filled, 0);
}

TEST(BallSpawnController, EmptyCentreQueueGetsARandomHead) {
    RingScene scene;
    scene.Start("Y G B");
    scene.Current().CentralBalls.clear();
    BallState& head = scene.spawn->GetCenterBallData();
    ASSERT_EQ(scene.Current().CentralBalls.size(), 1u);
    // The addresses show that the call returns the stored record and not a copy, and that a second
    // call adds no other head.
    EXPECT_EQ(&head, &scene.Current().CentralBalls.front());
    EXPECT_EQ(&scene.spawn->GetCenterBallData(), &head);
}

TEST(BallSpawnController, InitializeBroadcastRebuildsTheRingAtItsSlots) {
    RingScene scene;
    scene.Start("Y G B O G");
    // Held by reference object, not by raw pointer, because the rebuild destroys this ball.
    engine::ObjectRef<BallBehaviour> old(scene.Ring()[0]);
    scene.Current().Balls.erase(scene.Current().Balls.begin());
    scene.Current().PlacedBallCount = 4;
    scene.state->UpdateState(StateUpdateMode::Initialize);
    scene.app.Step();
    EXPECT_FALSE(old.Get());
    EXPECT_EQ(scene.Kinds(), "GBOG");
    EXPECT_TRUE(scene.RingMatchesRecord());
    // Four balls stand 90 degrees apart. They are compared without tolerance, as a rebuilt ball is
    // put on its slot rather than moved there.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(scene.Ring()[i]->transform().Position(), scene.sorting->CalculatePosition(90.0f * i));
}

TEST(BallSpawnController, RingAndRecordAgreeThroughoutALongRandomGame) {
    RingScene scene;
    scene.Start(Balls(14), 14);
    // The fixed seed repeats the same throwing angles on each run.
    engine::Random random(7);
    bool atRest = true;
    int filled = 0;
    int disagreements = 0;
    // Closes the loop: a finished resolution starts the refill, and the end of the refill marks
    // the ring as at rest.
    engine::Subscription done(BallSortingController::MatchActionsCompleted, [&] { scene.spawn->FillRing(); });
    engine::Subscription rest(BallSpawnController::RingFilled, [&] {
        ++filled;
        atRest = true;
        if (!scene.RingMatchesRecord()) ++disagreements;
    });
    for (int throwCount = 0; throwCount < 150; ++throwCount) {
        // Cleared before the throw, because clearing it afterwards could wipe out an event raised
        // during the call and leave the wait to time out.
        atRest = false;
        BallBehaviour* ball = scene.spawn->CreateBall(scene.spawn->GetCenterBallData());
        scene.sorting->ThrowDefault(ball, random.Range(0.0f, 360.0f));
        ASSERT_TRUE(scene.app.RunUntil([&] { return atRest; }, 20.0)) << "throw " << throwCount;
    }
    EXPECT_EQ(filled, 150);
    EXPECT_EQ(disagreements, 0);
}
