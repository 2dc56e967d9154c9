/*
 * Levels are driven to a win or a loss, and GameOver must be raised once, at the right moment.
 * Some tests throw real balls; others raise the ring's events or report a loss to the level
 * directly, to hit an exact moment between steps. A first loss that may be continued makes the
 * offer and a later one ends the level, so tests report losses repeatedly to find out whether the
 * offer has been made. Events, QuestsFinished and the throwing switch are static, shared beyond
 * one level object.
 */
#include <vector>

#include <gtest/gtest.h>

#include "LevelRecords.h"
#include "engine/HeadlessApp.h"
#include "engine/Time.h"
#include "gamedata/PlayerData.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/level/LoseGameCondition.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "gameplay/throwing/ThrowingBallController.h"

using LevelRecords::Ball;

namespace {

// The subscription holds this scene's address, so the scene must stay where it was built. It is
// declared after gameOvers and is therefore released first.
struct OutcomeScene {
    engine::HeadlessApp app;
    LevelDriver driver{app};
    std::vector<bool> gameOvers;
    engine::Subscription gameOver{LevelBehaviour::GameOver,
                                  [this](bool success) { gameOvers.push_back(success); }};

    // ASSERT_TRUE needs a function returning void. When it fails it leaves Start, not the calling
    // test.
    void Start(GameInfo info) {
        driver.StartLevel(std::move(info));
        ASSERT_TRUE(driver.WaitUntilReady());
    }
    // Lets a resolution or refill run without waiting for the next throw to be possible.
    void Settle() { app.RunFor(3.0); }
};

}  // namespace

TEST(LevelOutcome, TheLastMoveCompletingTheLastQuestWinsThroughTheBonus) {
    OutcomeScene scene;
    std::vector<BallState> ring = LevelRecords::Striped(12);
    // Yellows at 0 and 1 plus the one thrown at angle 0 make 3, just what the quest needs, on the
    // last move. The win has to take precedence over being out of moves.
    ring[0] = Ball(BallId::Yellow);
    ring[1] = Ball(BallId::Yellow);
    scene.Start(
        LevelRecords::Moves(ring, {Ball(BallId::Yellow)}, 1, {LevelRecords::Quest(QuestId::MergeBalls, 3)}));
    // Read before the throw, because winning raises the player level by one.
    const int playerLevel = PlayerData::PlayerLevel();
    int completions = 0;
    engine::Subscription completed(LevelBehaviour::QuestsCompleted, [&] { ++completions; });

    ASSERT_TRUE(scene.driver.Throw(0.0f));
    // Stops at whichever comes first, the bonus or the end of the game. Waiting a fixed time could
    // step past the bonus and miss the state checked below.
    ASSERT_TRUE(scene.app.RunUntil(
        [&] { return ThrowingBallController::Disabled() || !scene.gameOvers.empty(); }, 3.0));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(LevelBehaviour::QuestsFinished);
    EXPECT_TRUE(ThrowingBallController::Disabled()) << "the win bonus runs with throwing off";
    EXPECT_TRUE(scene.gameOvers.empty());

    // The bonus ends with a resolution of its own.
    scene.Settle();
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{true});
    EXPECT_EQ(PlayerData::PlayerLevel(), playerLevel + 1);
    EXPECT_FALSE(ThrowingBallController::Disabled());
    // A further resolution after the win must not report the game over again.
    BallSortingController::MatchActionsCompleted.Raise();
    EXPECT_EQ(scene.gameOvers.size(), 1u);
}

TEST(LevelOutcome, AnOverflowWithQuestsOpenLosesAtOnceWithoutAnOffer) {
    OutcomeScene scene;
    // Starts at 20 balls with 30 moves. The thrown green matches nothing and makes 21, so the loss
    // comes from the full ring and not from the moves.
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(20), {Ball(BallId::Green)}, 30,
                                    LevelRecords::OpenQuests(), 14));
    ASSERT_TRUE(scene.driver.Throw(90.0f));
    scene.Settle();
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{false});
    EXPECT_TRUE(scene.driver.Ring().empty());
    LoseGameCondition::LoseConditionOccurred.Raise(true);
    EXPECT_EQ(scene.gameOvers.size(), 1u) << "a level ends once";
}

// The offer is made once: a loss after it ends the level, which shows when the offer was made.
TEST(LevelOutcome, ACountdownLossDuringAResolutionOrRefillWaitsForTheRingToRest) {
    OutcomeScene scene;
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(12), {Ball(BallId::Green)}, 30,
                                    LevelRecords::OpenQuests(), 14));
    LevelBehaviour& level = *scene.driver.Level();

    // Raised by hand: the level believes a throw is resolving although no ball is in flight, and
    // stays so until MatchActionsCompleted.
    ThrowingBallBehaviour::BallThrown.Raise();
    level.OnLoseConditionOccurs(true);
    // Had the first report made the offer, this second one would have ended the level.
    level.OnLoseConditionOccurs(true);
    EXPECT_TRUE(scene.gameOvers.empty()) << "no offer yet while the throw resolves";
    BallSortingController::MatchActionsCompleted.Raise();
    EXPECT_TRUE(scene.gameOvers.empty()) << "the offer opens with the ring at rest";
    // The held loss became the offer when the resolution completed, so this report ends the level
    // at once, with no time run in between.
    level.OnLoseConditionOccurs(true);
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{false});
}

TEST(LevelOutcome, ACountdownLossDuringARefillIsHeldUntilRingFilled) {
    OutcomeScene scene;
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(12), {Ball(BallId::Green)}, 30,
                                    LevelRecords::OpenQuests(), 14));
    LevelBehaviour& level = *scene.driver.Level();

    // No throw comes before this, so no loss is held and the refill starts.
    BallSortingController::MatchActionsCompleted.Raise();  // refills 12 to 14
    ASSERT_TRUE(level.BallSpawnController()->IsFilling());
    level.OnLoseConditionOccurs(true);
    // Reported twice for the same reason as during a throw: an offer made too early would show as
    // a game over.
    level.OnLoseConditionOccurs(true);
    EXPECT_TRUE(scene.gameOvers.empty());
    scene.Settle();
    EXPECT_EQ(scene.driver.Ring().size(), 14u);
    level.OnLoseConditionOccurs(true);
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{false}) << "the offer was made when the ring was filled";
}

TEST(LevelOutcome, ACountdownLossBetweenThrowsMakesTheOfferAtOnce) {
    OutcomeScene scene;
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(12), {Ball(BallId::Green)}, 30));
    LevelBehaviour& level = *scene.driver.Level();
    // With the ring at rest nothing holds the loss back: the first report makes the offer and the
    // second ends the level, without running the app.
    level.OnLoseConditionOccurs(true);
    EXPECT_TRUE(scene.gameOvers.empty());
    level.OnLoseConditionOccurs(true);
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{false});
}

TEST(LevelOutcome, LevelStartedComesHalfASecondOfRealTimeAfterWaking) {
    engine::HeadlessApp app;
    LevelDriver driver(app);
    std::vector<int> started;
    engine::Subscription listening(LevelBehaviour::LevelStarted,
                                   [&](int level) { started.push_back(level); });
    // Game time stands still, so a start delayed by scaled time would not arrive. The checks at
    // 0.4 and 0.6 seconds bracket the half second.
    engine::Time::SetTimeScale(0.0f);
    driver.StartLevel(LevelRecords::Moves(LevelRecords::Striped(8), {Ball(BallId::Green)}, 30));
    app.RunFor(0.4);
    EXPECT_TRUE(started.empty());
    app.RunFor(0.2);
    EXPECT_EQ(started, std::vector<int>{PlayerData::PlayerLevel()});
}

TEST(LevelOutcome, QuestsFinishedIsClearedWithTheLevelObject) {
    OutcomeScene scene;
    // A quest that requires 0 is complete from the start, so reporting one completed quest is
    // enough to finish them all.
    scene.Start(LevelRecords::Moves(LevelRecords::Striped(8), {Ball(BallId::Green)}, 30,
                                    {LevelRecords::Quest(QuestId::MergeBalls, 0)}));
    int destroyed = 0;
    engine::Subscription listening(LevelBehaviour::Destroyed, [&] { ++destroyed; });
    scene.driver.Level()->OnOneQuestCompleted();
    EXPECT_TRUE(LevelBehaviour::QuestsFinished);
    scene.driver.EndLevel();
    // The flag is static and outlives the level object; left set, it would carry over into the
    // next level.
    EXPECT_FALSE(LevelBehaviour::QuestsFinished);
    EXPECT_EQ(destroyed, 1);
}
