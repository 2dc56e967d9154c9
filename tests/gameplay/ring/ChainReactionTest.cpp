/*
 * Checks what follows a match or a special ball: explosions, the balls left in the gaps, further
 * matches when a gap closes, and the completed event. A test starts a chain on a written ring,
 * lets it run out with Settle and compares the remaining letters. Timeline records the events on
 * the way, so it has to exist before the chain is started. The results hold no new balls, because
 * these tests ask for no refill.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RingScene.h"
#include "engine/Scene.h"

namespace {

// Real times of every explosion batch and every sort end.
struct Timeline {
    // Holds the size of each explosion batch; matchedAt has its time under the same index.
    std::vector<int> matched;
    std::vector<double> matchedAt;
    std::vector<double> sortedAt;
    int completed = 0;
    // The subscriptions come after the lists they append to, so the lists are built first and
    // destroyed last.
    engine::Subscription m{BallSortingController::BallsMatched, [this](int count, glm::vec3) {
                               matched.push_back(count);
                               matchedAt.push_back(engine::Time::RealtimeSinceStartup());
                           }};
    engine::Subscription s{BallSortingController::BallsSorted,
                           [this](bool) { sortedAt.push_back(engine::Time::RealtimeSinceStartup()); }};
    engine::Subscription c{BallSortingController::MatchActionsCompleted, [this] { ++completed; }};

    // The last sort that ended before the time.
    double SortBefore(double time) const {
        // Times are appended as they happen, so the last one that passes is the latest. The result
        // is -1 when no sort had ended yet.
        double last = -1.0;
        for (double at : sortedAt)
            if (at <= time) last = at;
        return last;
    }
};

}  // namespace

TEST(ChainReaction, FirstStepExplodesAtOnceTheNextOneAfterTwoTenths) {
    RingScene scene;
    scene.Start("G Y Y G G B O");
    scene.Current().CentralBalls = RingScene::Parse("Y");
    Timeline timeline;
    BallBehaviour* ball = scene.spawn->CreateBall(scene.Current().CentralBalls.front());
    // Seven balls give a step of 51 degrees, so 51 means one whole step plus one: slot 2, between
    // the two yellows and the green.
    scene.sorting->ThrowDefault(ball, 51.0f);
    ASSERT_EQ(scene.Kinds(), "GYYYGGBO");
    scene.Settle(2.0);
    // The three yellows go first. Closing their gap joins the green at slot 0 with the two after
    // it, which makes the second batch of three.
    EXPECT_EQ(timeline.matched, (std::vector<int>{3, 3}));
    ASSERT_EQ(timeline.matchedAt.size(), 2u);
    const double first = timeline.matchedAt[0] - timeline.SortBefore(timeline.matchedAt[0]);
    const double second = timeline.matchedAt[1] - timeline.SortBefore(timeline.matchedAt[1]);
    // The first batch may come one frame of 0.02 after its sort; the second waits 0.2 and at most
    // one frame more.
    EXPECT_LE(first, 0.021);
    EXPECT_GE(second, 0.2);
    EXPECT_LE(second, 0.221);
    EXPECT_EQ(scene.Kinds(), "BO");
    EXPECT_EQ(timeline.completed, 1);
    EXPECT_TRUE(scene.RingMatchesRecord());
}

TEST(ChainReaction, MatchesLeaveSpecialBallsInTheirGaps) {
    struct Case {
        const char* ring;
        // Slots at which the chain is started, one for each separate run.
        std::vector<int> affected;
        // Four exploding balls leave a dynamite and five a disco, at the first slot of the run.
        // Locked balls lose their lock and stay without being counted: Y Y/L Y Y explodes three,
        // so it leaves a plain Y and no special ball.
        const char* after;
    } cases[] = {
        {"G B O G B Y Y Y Y O", {5}, "GBOGBDO"},   {"G B O G B Y Y Y Y Y O", {5}, "GBOGBCO"},
        {"G B O G B Y Y/L Y Y O", {5}, "GBOGBYO"}, {"G B Y Y/L Y Y Y/L Y O", {2}, "GBDYYO"},
        {"G B Y Y/L Y Y/L Y O", {2}, "GBYYO"},     {"G O Y Y Y Y O G B B B B B O G", {2, 8}, "GODOGCOG"},
    };
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start(c.ring);
        std::vector<BallBehaviour*> affected;
        // Slots become pointers before the chain starts, since slots shift as balls leave.
        for (int slot : c.affected) affected.push_back(scene.Ring()[slot]);
        scene.sorting->TryChainReaction(affected, true);
        EXPECT_TRUE(affected.empty());
        scene.Settle();
        EXPECT_EQ(scene.Kinds(), c.after) << c.ring;
        EXPECT_TRUE(scene.RingMatchesRecord()) << c.ring << ": " << scene.RecordKinds();
    }
}

TEST(ChainReaction, DynamiteSetsOffTheDynamitesInItsRange) {
    RingScene scene;
    scene.Start("Y G B O D Y D G D B O Y G B");
    std::vector<BallBehaviour*> toExplode;
    std::vector<BallBehaviour*> affected;
    // A range of 2 round slot 6 covers 4 to 8. The dynamites at 4 and 8 add 2 to 6 and 6 to 10, so
    // 2 to 10 explode and the ball after the hole, at 11, is the one to test next.
    scene.sorting->ExtractBallsFromDynamite(6, BallId::Yellow, 2, toExplode, affected);
    std::vector<int> slots;
    for (BallBehaviour* ball : toExplode) slots.push_back(scene.IndexOf(ball));
    // Sorted because the order in which balls are collected is not part of the check.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(affected, (std::vector<BallBehaviour*>{scene.Ring()[11]}));

    // Extracting has only listed the balls, so the same ring can now be exploded for real.
    scene.sorting->ExecuteDynamite(6, BallId::Yellow);
    scene.Settle();
    EXPECT_EQ(scene.Kinds(), "YGYGB");
    EXPECT_TRUE(scene.RingMatchesRecord());
}

TEST(ChainReaction, SpecialBallsClearWhatTheirTriggererAsks) {
    struct Case {
        const char* ring;
        char kind;
        int index;
        // The triggering kind sets the reach. With green, a dynamite at slot 2 clears slots 0 to 4
        // and a disco clears itself and the greens; with rainbow, both clear these rings entirely.
        BallId triggerer;
        const char* after;
    } cases[] = {
        {"Y D G", 'D', 1, BallId::Rainbow, ""},  // a range wider than the ring
        {"Y G D B O G", 'D', 2, BallId::Rainbow, ""},   {"Y G D B O G Y B", 'D', 2, BallId::Green, "GYB"},
        {"G Y C B G O G", 'C', 2, BallId::Rainbow, ""}, {"G Y C B G O G", 'C', 2, BallId::Green, "YBO"},
    };
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start(c.ring);
        if (c.kind == 'D')
            scene.sorting->ExecuteDynamite(c.index, c.triggerer);
        else
            scene.sorting->ExecuteDisco(c.index, c.triggerer);
        scene.Settle();
        EXPECT_EQ(scene.Kinds(), c.after) << c.ring;
        EXPECT_TRUE(scene.RingMatchesRecord()) << c.ring;
    }
}

TEST(ChainReaction, BombOnALockFreesTheBallAndTestsIt) {
    struct Case {
        const char* ring;
        int target;
        const char* after;
        // A freed lock can complete a run, which counts as a batch of three. A plain ball hit by
        // the bomb disappears without a batch, and a lock with no run round it is just opened.
        std::vector<int> matched;
    } cases[] = {
        {"Y Y/L Y G B", 1, "GB", {3}},
        {"G Y B O", 1, "GBO", {}},
        {"G Y/L B O", 1, "GYBO", {}},
    };
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start(c.ring);
        Timeline timeline;
        scene.sorting->ExecuteBomb(scene.Ring()[c.target]);
        scene.Settle();
        EXPECT_EQ(scene.Kinds(), c.after) << c.ring;
        EXPECT_EQ(timeline.matched, c.matched) << c.ring;
        EXPECT_EQ(timeline.completed, 1);
        EXPECT_TRUE(scene.RingMatchesRecord()) << c.ring;
    }
}

TEST(ChainReaction, RainbowTakesANeighboursColour) {
    struct Case {
        const char* ring;
        // Two greens win over one yellow, and with one ball on each side the kind before the
        // rainbow wins. Two dynamites win over one blue, so the kind taken need not be a colour.
        char becomes;
    } cases[] = {{"Y R G G B", 'G'}, {"Y R G B O", 'Y'}, {"B R D D O", 'D'}, {"G R Y", 'G'}};
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start(c.ring);
        const std::size_t size = scene.Ring().size();
        scene.Ring()[1]->ActivateSpeciality();
        // Checked without a frame: the change happens inside the call, in the same slot.
        EXPECT_EQ(scene.Kinds()[1], c.becomes) << c.ring;
        EXPECT_EQ(scene.Ring().size(), size);
        EXPECT_EQ(scene.Current().Balls[1].Source, BallSource::Match);
        EXPECT_TRUE(scene.RingMatchesRecord()) << c.ring;
    }
}

TEST(ChainReaction, RainbowThenMatchesWithItsNewColour) {
    RingScene scene;
    scene.Start("Y R G G B");
    scene.sorting->ExecuteRainbow(scene.Ring()[1]);
    scene.Settle();
    // The rainbow turns green beside two greens, and those three explode.
    EXPECT_EQ(scene.Kinds(), "YB");
    EXPECT_TRUE(scene.RingMatchesRecord());
}

TEST(ChainReaction, NothingMatchedAtTheRefillTargetSortsBeforeTheEnd) {
    struct Case {
        int target;
        // The two yellows meet across the end but are one short of a match. With five balls,
        // targets 5 and 4 are already reached and a sort comes before the completed event; target
        // 6 is not, and the event comes inside the call.
        bool sorted;
    } cases[] = {{5, true}, {4, true}, {6, false}};
    for (const Case& c : cases) {
        RingScene scene;
        scene.Start("Y G B O Y", c.target);
        Timeline timeline;
        std::vector<BallBehaviour*> affected{scene.Ring()[0]};
        scene.sorting->TryChainReaction(affected, true);
        EXPECT_EQ(timeline.completed, c.sorted ? 0 : 1);
        scene.app.RunFor(0.12);
        EXPECT_EQ(timeline.completed, 1) << c.target;
        EXPECT_EQ(timeline.sortedAt.size(), c.sorted ? 1u : 0u);
    }
}

TEST(ChainReaction, NothingRunsOnADestroyedLevel) {
    RingScene scene;
    scene.Start("G G G B Y Y O");
    Timeline timeline;
    std::vector<BallBehaviour*> affected{scene.Ring()[0]};
    scene.sorting->TryChainReaction(affected, false);
    // The three greens are still waiting to explode at 0.1, so the level is destroyed in the
    // middle of the chain and neither a batch nor the completed event may follow.
    scene.app.RunFor(0.1);
    scene.app.GetScene().Destroy(scene.level->gameObject());
    scene.Settle(1.0);
    EXPECT_TRUE(timeline.matched.empty());
    EXPECT_EQ(timeline.completed, 0);
}
