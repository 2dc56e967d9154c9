/*
 * Bots play small hand-built levels in a headless app, and the tests check what their throws
 * achieve. A player picks an angle from the driver's state; one test throws it by hand and counts
 * matched balls, while the others let LevelBot run the level to its end and read the result it
 * returns.
 */
#include <gtest/gtest.h>

#include "../level/LevelRecords.h"
#include "engine/HeadlessApp.h"
#include "gameplay/bot/GreedyBotPlayer.h"
#include "gameplay/bot/LevelBot.h"
#include "gameplay/bot/RandomBotPlayer.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/ring/BallSortingController.h"

using LevelRecords::Ball;

namespace {

// The driver is built on the app, so the app has to stay declared first: it is then constructed
// before the driver and destroyed after it.
struct BotScene {
    engine::HeadlessApp app;
    LevelDriver driver{app};
};

// Two yellows among stripes of other colours; only a yellow thrown next to them makes a match.
std::vector<BallState> RingWithAYellowPair() {
    // Striped puts yellow at 0, 4 and 8. Those become blue and 5 and 6 become yellow, giving B G B
    // O B Y Y O B G B O with a single yellow pair.
    std::vector<BallState> ring = LevelRecords::Striped(12);
    ring[0] = Ball(BallId::Blue);
    ring[4] = Ball(BallId::Blue);
    ring[5] = Ball(BallId::Yellow);
    ring[6] = Ball(BallId::Yellow);
    ring[8] = Ball(BallId::Blue);
    return ring;
}

}  // namespace

TEST(GreedyBotPlayer, AimsWhereTheCentreBallCompletesAMatch) {
    BotScene scene;
    scene.driver.StartLevel(LevelRecords::Moves(RingWithAYellowPair(), {Ball(BallId::Yellow)}, 5));
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    int exploded = 0;
    engine::Subscription matches(BallSortingController::BallsMatched,
                                 [&](int count, glm::vec3) { exploded += count; });

    GreedyBotPlayer greedy;
    ASSERT_TRUE(scene.driver.Throw(greedy.ChooseAngle(scene.driver)));
    scene.app.RunFor(3.0);
    // The pair and the thrown ball make 3; a throw landing elsewhere would leave 0.
    EXPECT_EQ(exploded, 3);
}

TEST(LevelBot, WinsALevelWonByOneGoodThrow) {
    BotScene scene;
    GreedyBotPlayer greedy;
    const BotLevelResult result =
        LevelBot(scene.app, scene.driver, greedy)
            .Play(LevelRecords::Moves(RingWithAYellowPair(), {Ball(BallId::Yellow)}, 1,
                                      {LevelRecords::Quest(QuestId::MergeBalls, 3)}));
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.throws, 1);
    EXPECT_GT(result.seconds, 0.0);
    EXPECT_EQ(scene.driver.Level(), nullptr) << "the level object is gone after the game";
}

// Without navigation the continue offer cannot be shown: the bot refuses it and the level ends.
TEST(LevelBot, RefusesTheContinueOfferSoALostLevelEnds) {
    struct Case {
        const char* name;
        GameInfo level;
        int throws;
    };
    // A throws value of -1 skips the count, since how many throws fit into one second depends on
    // timing.
    const Case cases[] = {
        {"out of moves", LevelRecords::Moves(LevelRecords::Striped(12), {Ball(BallId::Green)}, 2), 2},
        {"out of time", LevelRecords::Countdown(LevelRecords::Striped(12), {Ball(BallId::Green)}, 1), -1},
    };
    for (const Case& c : cases) {
        BotScene scene;
        RandomBotPlayer random(3);
        const BotLevelResult result = LevelBot(scene.app, scene.driver, random).Play(c.level);
        EXPECT_TRUE(result.finished) << c.name;
        EXPECT_FALSE(result.won) << c.name;
        if (c.throws >= 0) {
            EXPECT_EQ(result.throws, c.throws) << c.name;
        }
    }
}
