/*
 * Checks how the ring is laid out, searched, sorted and changed, using small rings written as
 * text. A test calls Start to fill the level's ball list and its record, then calls the sorting
 * controller directly and compares the lists, positions or raised events with a table. Where a
 * check follows its call without a frame in between, the effect has to happen inside the call;
 * timed sorts and destroyed objects get frames first. Events are reached through the class, not an
 * instance, so each subscription is declared after the locals it captures and is destroyed before
 * them.
 */
#include <glm/gtc/epsilon.hpp>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RingScene.h"

namespace {

// Turns ball pointers into ring slots, keeping the order of the list, so a wrong order fails a
// comparison as well as a wrong ball. A ball that is not on the ring gives -1.
std::vector<int> Slots(RingScene& scene, const std::vector<BallBehaviour*>& balls) {
    std::vector<int> slots;
    for (BallBehaviour* ball : balls) slots.push_back(scene.IndexOf(ball));
    return slots;
}

// n balls in four alternating colours: no run anywhere.
std::string Mixed(int n) {
    std::string text;
    // The char is wrapped in a string because adding it straight to " " would be pointer
    // arithmetic.
    for (int i = 0; i < n; ++i) text += std::string(1, "YGBO"[i % 4]) + " ";
    return text;
}

}  // namespace

TEST(BallSortingController, RadiusAndSlotsFollowTheRingSize) {
    struct Case {
        int n;
        // The expected radii fit 0.5 plus 0.075 per ball up to 20 balls: 14 balls give 0.5 + 1.05
        // = 1.55, and 25 balls stay at the 2.0 of 20.
        float radius;
    } cases[] = {{0, 0.5f}, {14, 1.55f}, {20, 2.0f}, {25, 2.0f}};
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start(Mixed(c.n));
        // Angle 0 lies on +z and 90 on +x, so slots run from z towards x as the index grows.
        const glm::vec3 ahead = scene.sorting->CalculatePosition(0.0f);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(ahead, glm::vec3(0.0f, 0.0f, c.radius), 1e-4f))) << c.n;
        const glm::vec3 right = scene.sorting->CalculatePosition(90.0f);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(right, glm::vec3(c.radius, 0.0f, 0.0f), 1e-4f))) << c.n;
        for (int i = 0; i < c.n; ++i) {
            BallBehaviour* ball = scene.Ring()[i];
            EXPECT_EQ(ball->Index, i);
            // Ball i stands at i equal shares of the circle. For the empty ring the loop body does
            // not run, so there is no division by zero.
            const glm::vec3 slot = scene.sorting->CalculatePosition(360.0f / c.n * i);
            EXPECT_TRUE(glm::all(glm::epsilonEqual(ball->transform().Position(), slot, 1e-4f)))
                << c.n << " " << i;
        }
    }
}

TEST(BallSortingController, GetMatchesFindsTheRunThroughASlot) {
    struct Case {
        const char* ring;
        int index;
        bool isMatch;
        // The run is expected even when it is no match: a pair gives false together with its two
        // slots. Slots come in ring order, so a run across the end reads 0, 1, 4 whether it is
        // asked for from slot 0 or slot 4. A locked ball counts towards a run, but three locked
        // ones are no match; an iced ball ends the run. A slot outside the ring or one holding a
        // dynamite gives an empty run.
        std::vector<int> slots;
    } cases[] = {
        {"Y Y/L Y G B", 0, true, {0, 1, 2}},
        {"Y/L Y/L Y/L G B", 0, false, {0, 1, 2}},
        {"Y Y/I Y Y G", 0, false, {0}},
        {"Y Y G B Y", 0, true, {0, 1, 4}},
        {"Y Y G B Y", 4, true, {0, 1, 4}},
        {"Y Y G B", 0, false, {0, 1}},
        {"Y Y Y Y", 2, true, {0, 1, 2, 3}},
        {"Y Y G", -1, false, {}},
        {"Y Y G", 3, false, {}},
        {"D Y Y Y", 0, false, {}},
        {"Y D Y Y G", 2, false, {2, 3}},
    };
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start(c.ring);
        auto [isMatch, run] = scene.sorting->GetMatches(c.index);
        EXPECT_EQ(isMatch, c.isMatch) << c.ring << " @" << c.index;
        EXPECT_EQ(Slots(scene, run), c.slots) << c.ring << " @" << c.index;
    }
}

TEST(BallSortingController, NeighboursWrapAroundTheRing) {
    RingScene scene;
    scene.Start("Y G B O");
    EXPECT_EQ(scene.sorting->GetBallNextTo(0, -1), scene.Ring()[3]);
    EXPECT_EQ(scene.sorting->GetBallNextTo(3, 1), scene.Ring()[0]);
    // Steps may go round more than once: 1 - 6 = -5, which wraps to 3 on four balls.
    EXPECT_EQ(scene.sorting->GetBallNextTo(1, -6), scene.Ring()[3]);
    // The run is passed in ring order across the end, slot 3 then slot 0, so its outer neighbours
    // are 2 and 1.
    const auto [before, after] = scene.sorting->GetAdjacentIndexOfMatch({scene.Ring()[3], scene.Ring()[0]});
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
}

TEST(BallSortingController, EndOfAResolutionChecksOverflowAndDanger) {
    struct Case {
        int n;
        bool overflow;
        // Danger starts at 19 balls and 20 still fit; 21 is one too many. In the overflow row this
        // value is not compared, because there the event must not be raised at all.
        bool danger;
    } cases[] = {{18, false, false}, {19, false, true}, {20, false, true}, {21, true, false}};
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start(Mixed(c.n));
        std::vector<std::string> events;
        std::optional<std::tuple<bool, DangerType, int>> danger;
        engine::Subscription a(BallSortingController::MaxBallCountReached, [&] { events.push_back("max"); });
        engine::Subscription b(BallSortingController::Danger, [&](bool d, DangerType t, int amount) {
            events.push_back("danger");
            danger.emplace(d, t, amount);
        });
        engine::Subscription e(BallSortingController::MatchActionsCompleted,
                               [&] { events.push_back("done"); });
        // Both outcomes end with the completed event, after the overflow or danger event. Below
        // the limit the danger event comes even when its flag is false.
        scene.sorting->FinishMatchInternal();
        if (c.overflow) {
            EXPECT_EQ(events, (std::vector<std::string>{"max", "done"}));
            EXPECT_TRUE(scene.Ring().empty());
            EXPECT_TRUE(scene.Current().Balls.empty());
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"danger", "done"})) << c.n;
            EXPECT_EQ(*danger, std::make_tuple(c.danger, DangerType::MaxBall, c.n));
            EXPECT_EQ(static_cast<int>(scene.Ring().size()), c.n);
        }
    }
}

TEST(BallSortingController, OverflowClearsLockedBallsToo) {
    RingScene scene;
    // Twenty plain balls and a locked one make 21, one over the limit.
    scene.Start(Mixed(20) + " Y/L");
    scene.sorting->FinishMatchInternal();
    // A frame passes before the scene is searched, so the last check covers the ball objects
    // themselves and not just the two lists.
    scene.app.Step();
    EXPECT_TRUE(scene.Ring().empty());
    EXPECT_TRUE(scene.Current().Balls.empty());
    EXPECT_TRUE(scene.app.GetScene().FindObjectsOfType<BallBehaviour>().empty());
}

TEST(BallSortingController, OverflowLimitIsTheClampedPlainValue) {
    struct Case {
        // The limit is held between 3 and 20: 2 is raised to 3 and 50 is lowered to 20.
        int configured, limit;
    } cases[] = {{2, 3}, {20, 20}, {50, 20}};
    for (const Case& c : cases) {
        RingScene scene;
        GameConfig::Instance().MaxBallCountForDefeat = c.configured;
        scene.Start("Y G B");
        EXPECT_EQ(scene.sorting->MaxBallCount(), c.limit) << c.configured;
    }
}

TEST(BallSortingController, OverlappingSortsEachClearTheFlagWhenTheirWaitEnds) {
    RingScene scene;
    scene.Start("Y G B O");
    int sorted = 0;
    int completed = 0;
    engine::Subscription s(BallSortingController::BallsSorted, [&](bool status) {
        EXPECT_FALSE(status);
        ++sorted;
    });
    scene.sorting->SortBalls([&] { ++completed; }, 0.3f);
    EXPECT_TRUE(BallSortingController::isSorting);
    scene.app.RunFor(0.1);
    scene.sorting->SortBalls({}, 0.3f);
    // The first sort ends at 0.3 and the second at 0.4. At 0.31 the flag is already false although
    // the second sort still has 0.09 to wait, and its own event follows by 0.41.
    scene.app.RunFor(0.21);
    EXPECT_FALSE(BallSortingController::isSorting);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(sorted, 1);
    scene.app.RunFor(0.1);
    EXPECT_EQ(sorted, 2);
}

TEST(BallSortingController, ThrowDefaultInsertsAtTheAimedSlot) {
    struct Case {
        int n;
        float angle;
        // The step is the rounded share of the circle, 26 degrees for 14 balls, and the index is
        // the whole steps in the angle plus one: 334 / 26 gives 12, so 13. On an empty ring the
        // ball goes to slot 0.
        int index;
    } cases[] = {{14, 340.0f, 14}, {14, 334.0f, 13}, {14, 0.0f, 1}, {16, 100.0f, 5}, {0, 45.0f, 0}};
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start(Mixed(c.n));
        scene.Current().CentralBalls = RingScene::Parse("Y G");
        // The object is made from the head of the centre queue. The throw has to take that head
        // off the queue and put its record into the ring, leaving one of the two.
        BallBehaviour* ball = scene.spawn->CreateBall(scene.Current().CentralBalls.front());
        scene.sorting->ThrowDefault(ball, c.angle, {});
        EXPECT_EQ(scene.IndexOf(ball), c.index) << c.n << " at " << c.angle;
        EXPECT_TRUE(scene.RingMatchesRecord());
        EXPECT_EQ(scene.Current().ThrownBallCount, 1);
        EXPECT_EQ(scene.RecordKinds().size(), static_cast<std::size_t>(c.n + 1));
        EXPECT_EQ(scene.Current().CentralBalls.size(), 1u);
    }
}

TEST(BallSortingController, ReplaceBallOutsideTheRingChangesNothing) {
    RingScene scene;
    scene.Start("Y G B");
    EXPECT_FALSE(scene.sorting->ReplaceBall(-1, BallId::Dynamite));
    // Slot 3 is one past the end of three balls.
    EXPECT_FALSE(scene.sorting->ReplaceBall(3, BallId::Dynamite));
    EXPECT_EQ(scene.Kinds(), "YGB");
    // The id is copied before the replacement, which changes the kind but must keep the record's
    // identity.
    const std::string id = scene.Current().Balls[1].InstanceId;
    EXPECT_TRUE(scene.sorting->ReplaceBall(1, BallId::Dynamite));
    EXPECT_EQ(scene.Kinds(), "YDB");
    EXPECT_EQ(scene.Current().Balls[1].InstanceId, id);
    EXPECT_TRUE(scene.RingMatchesRecord());
}
