/*
 * Wins levels with moves or seconds to spare and checks the bonus that follows, in which the rest
 * becomes dynamites that fly to ring slots, land and explode before the level reports its end.
 * BonusScene notes launches, arrivals, explosions and counter texts as they happen, while Win and
 * PlayToTheEnd drive the level until GameOver is raised. The parameterized tests vary the icon,
 * the amount and the lose condition.
 */
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LevelRecords.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/LevelRecordLimits.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/level/LoseConditionElement.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"

using LevelRecords::Ball;

namespace {

constexpr int kRefillTarget = 14;

struct Launch {
    int slot;
    float delay;
    double at;
};

// A level of 14 balls whose quests are done from the start; Win ends a resolution, which runs the
// win bonus with the moves or seconds of the record.
struct BonusScene {
    engine::HeadlessApp app;
    LevelDriver driver{app};
    std::vector<bool> gameOvers;
    std::vector<Launch> launches;
    // Each pair ends with the time of the event; the first number is a slot for an arrival but a
    // ball count for an explosion.
    std::vector<std::pair<int, double>> arrivals;
    std::vector<std::pair<int, double>> explosions;
    std::optional<double> ringFilledAt;
    std::vector<std::string> counter;
    // The ring's dynamites, until the first explosion after the last arrival.
    std::vector<int> dynamites;

    engine::Subscription gameOver{LevelBehaviour::GameOver,
                                  [this](bool success) { gameOvers.push_back(success); }};
    engine::Subscription started{RemainingResourceConsumingBehaviour::DynamiteStartedToSpawn,
                                 [this](int slot, float delay) {
                                     launches.push_back({slot, delay, Now()});
                                 }};
    engine::Subscription stopped{LoseConditionElement::DynamiteStoppedMoving,
                                 [this](int slot) { arrivals.emplace_back(slot, Now()); }};
    engine::Subscription matched{BallSortingController::BallsMatched,
                                 [this](int count, glm::vec3) { explosions.emplace_back(count, Now()); }};
    engine::Subscription filled{BallSpawnController::RingFilled, [this] { ringFilledAt = Now(); }};

    // Every recorded time comes from this one clock, so the times can be subtracted from each
    // other.
    static double Now() { return engine::Time::RealtimeSinceStartup(); }

    static GameInfo Level(bool countdown, int amount) {
        std::vector<BallState> ring = LevelRecords::Striped(kRefillTarget);
        std::vector<QuestState> done = {LevelRecords::Quest(QuestId::MergeBalls, 0)};
        if (!countdown) return LevelRecords::Moves(std::move(ring), {Ball(BallId::Green)}, amount, done);
        GameInfo info = LevelRecords::Countdown(std::move(ring), {Ball(BallId::Green)}, amount);
        // The countdown record is built without quests, so the finished one is put into its state
        // afterwards.
        info.CurrentState.Quests = done;
        return info;
    }

    engine::ui::Text& Counter() {
        engine::Transform* status = driver.Level()->transform().Find("Hud/LoseCondition/Status");
        return *status->gameObject().GetComponent<engine::ui::Text>();
    }

    // Ends a resolution with the quests done and plays the bonus to its end, noting each counter text.
    void Win(GameInfo info, double limitSeconds = 30.0) {
        driver.StartLevel(std::move(info));
        driver.Step();  // the lose condition starts
        // Filling the ring at the start may already have set this; clearing it leaves only a fill
        // that belongs to the bonus.
        ringFilledAt.reset();
        // The level must hear of the finished quest first, because the end of the resolution
        // raised next is what starts the bonus.
        driver.Level()->OnOneQuestCompleted();
        BallSortingController::MatchActionsCompleted.Raise();
        PlayToTheEnd(limitSeconds);
    }
    void PlayToTheEnd(double limitSeconds = 30.0) {
        // The first text goes in before the run, so that back() in the callback has something to
        // compare with.
        counter.push_back(Counter().GetText());
        app.RunUntil(
            [this] {
                if (Counter().GetText() != counter.back()) counter.push_back(Counter().GetText());
                // The list is taken anew on each check until the explosion, which removes the
                // dynamites, so the last one kept shows the ring just before it.
                if (!Detonated()) NoteDynamites();
                // If the limit passes first, gameOvers stays empty and the tests' comparison with
                // a single true fails.
                return !gameOvers.empty();
            },
            limitSeconds);
    }

    bool Detonated() const {
        // Explosions earlier than the last landing do not count, and the two empty checks come
        // first because back() needs an element.
        return !arrivals.empty() && !explosions.empty() && explosions.back().second >= arrivals.back().second;
    }
    void NoteDynamites() {
        dynamites.clear();
        for (const BallBehaviour* ball : driver.Ring())
            if (ball && ball->State.BallId == BallId::Dynamite) dynamites.push_back(ball->Index);
    }

    std::vector<int> Slots() const {
        std::vector<int> slots;
        for (const Launch& launch : launches) slots.push_back(launch.slot);
        return slots;
    }
};

// The bonus always ends: a flight that cannot run (here without an icon) counts as arrived.
class TwelveMovesLeft : public ::testing::TestWithParam<bool> {};

TEST_P(TwelveMovesLeft, BecomeThreeDynamitesThatExplodeTogether) {
    const bool withIcon = GetParam();
    BonusScene scene;
    if (!withIcon) DatabaseController::Instance()->SetSpecialBallIcons({});
    scene.Win(BonusScene::Level(false, 12));

    EXPECT_EQ(scene.Slots(), (std::vector<int>{0, 4, 8}));
    // Each dynamite takes up to five moves: 12 goes to 7, then 2, and the last one takes the
    // remaining 2.
    EXPECT_EQ(scene.counter, (std::vector<std::string>{"12", "7", "2", "0"}));
    ASSERT_EQ(scene.arrivals.size(), 3u);
    ASSERT_TRUE(scene.ringFilledAt);
    EXPECT_FLOAT_EQ(scene.launches[0].delay, 0.8f);
    for (size_t i = 1; i < scene.launches.size(); ++i) {
        const float gap = scene.launches[i].delay - scene.launches[i - 1].delay;
        EXPECT_GE(gap, 0.3f);
        EXPECT_LE(gap, 0.6f);
    }
    for (size_t i = 0; i < 3; ++i) {
        // Launch delays count from the moment the ring was filled, so both are taken off the
        // arrival time. With an icon the first dynamite lands about 0.8 + 0.85 = 1.65 seconds
        // after the fill; without one it counts as landed at 0.8.
        const double flight = scene.arrivals[i].second - *scene.ringFilledAt - scene.launches[i].delay;
        EXPECT_NEAR(flight, withIcon ? 0.85 : 0.0, 0.05) << i;
    }
    EXPECT_EQ(scene.dynamites, (std::vector<int>{0, 4, 8}));
    ASSERT_FALSE(scene.explosions.empty());
    EXPECT_NEAR(scene.explosions[0].second - scene.arrivals.back().second, 1.0, 0.05);
    // Each dynamite reaches two slots to either side: 0 covers 12 to 2 across the ring's end, 4
    // covers 2 to 6 and 8 covers 6 to 10. Shared slots count once, so 13 of the 14 balls go and
    // slot 11 is left.
    EXPECT_EQ(scene.explosions[0].first, 13) << "slots 12 to 10 around the three, in one batch";
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Flights, TwelveMovesLeft, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Flying" : "WithoutAnIcon"; });

TEST(RemainingResourceConsumingBehaviour, TheThrowThatCompletesTheQuestsTurnsTheMovesLeftIntoDynamites) {
    BonusScene scene;
    std::vector<BallState> ring = LevelRecords::Striped(12);
    // Two yellows at slots 0 and 1 and a yellow thrown at angle 0 make the three merges the quest
    // asks. The throw spends one of the 13 moves, which leaves 12 for the bonus.
    ring[0] = Ball(BallId::Yellow);
    ring[1] = Ball(BallId::Yellow);
    scene.driver.StartLevel(
        LevelRecords::Moves(ring, {Ball(BallId::Yellow)}, 13, {LevelRecords::Quest(QuestId::MergeBalls, 3)}));
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    ASSERT_TRUE(scene.driver.Throw(0.0f));
    scene.PlayToTheEnd();
    EXPECT_EQ(scene.Slots(), (std::vector<int>{0, 4, 8})) << "12 moves left, the ring refilled to 12";
    EXPECT_EQ(scene.dynamites, (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{true});
}

struct CountCase {
    const char* name;
    bool countdown;
    int amount;
    std::vector<int> slots;
    const char* lastCounter;
};

// Lets the test framework print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const CountCase& c) {
    return out << c.name;
}

class DynamiteCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(DynamiteCounts, FollowTheMovesOrSecondsLeftAndTheLevelIsWon) {
    const CountCase& c = GetParam();
    BonusScene scene;
    scene.Win(BonusScene::Level(c.countdown, c.amount));
    EXPECT_EQ(scene.Slots(), c.slots);
    EXPECT_EQ(scene.arrivals.size(), c.slots.size());
    std::vector<int> distinct = c.slots;
    // Dynamites sent to the same slot leave one ball there, so sixteen launches at 0 are expected
    // as a single dynamite. unique drops only neighbouring repeats, which is enough because equal
    // slots stand together in the cases.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(scene.dynamites, distinct);
    EXPECT_EQ(scene.counter.back(), c.lastCounter);
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{true});
    // Fourteen seconds buy no dynamite, so no explosion is asked for in that case.
    if (!c.slots.empty()) {
        EXPECT_FALSE(scene.explosions.empty());
    }
}

// A started group of five moves buys a dynamite, so 6 moves give two, but seconds count only in
// full fifteens: 44 gives two and leaves 14, 250 gives sixteen and leaves 10. The slots lie ring
// size over count apart in whole numbers: 14 / 2 puts them at 0 and 7, while 14 / 16 is 0 and puts
// all sixteen at slot 0.
INSTANTIATE_TEST_SUITE_P(
    Values, DynamiteCounts,
    ::testing::Values(CountCase{"OneMove", false, 1, {0}, "0"}, CountCase{"FiveMoves", false, 5, {0}, "0"},
                      CountCase{"SixMoves", false, 6, {0, 7}, "0"},
                      CountCase{"FourteenSeconds", true, 14, {}, "14"},
                      CountCase{"FifteenSeconds", true, 15, {0}, "0"},
                      CountCase{"FortyFourSeconds", true, 44, {0, 7}, "14"},
                      CountCase{"TwoHundredFiftySeconds", true, 250, std::vector<int>(16, 0), "10"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the most moves or seconds a level record may hold, the bonus ends within its stated bound.
class TheMostALevelMayHold : public ::testing::TestWithParam<bool> {};

TEST_P(TheMostALevelMayHold, EndsTheWinBonusWithinItsBound) {
    const bool countdown = GetParam();
    BonusScene scene;
    const double start = BonusScene::Now();
    // The run may take twice the bound, so a bonus that is too long still ends and is measured by
    // the last expectation instead of being cut off at the bound.
    scene.Win(
        BonusScene::Level(countdown, countdown ? LevelRecordLimits::MaxSeconds : LevelRecordLimits::MaxMoves),
        2 * RemainingResourceConsumingBehaviour::kMostSeconds);
    const double seconds = BonusScene::Now() - start;
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{true});
    EXPECT_EQ(scene.launches.size(), 40u);
    EXPECT_LE(seconds, RemainingResourceConsumingBehaviour::kMostSeconds);
}

INSTANTIATE_TEST_SUITE_P(Bound, TheMostALevelMayHold, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Seconds" : "Moves"; });

}  // namespace
