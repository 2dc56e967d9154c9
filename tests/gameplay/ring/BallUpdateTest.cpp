/*
 * Sends a changed ball record to the spawn controller and checks that a new object shows it in the
 * same place, once for a ring ball and once for the centre ball.
 */
#include <gtest/gtest.h>

#include "../level/LevelRecords.h"
#include "engine/HeadlessApp.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/ring/BallSpawnController.h"

// An updated record replaces the object showing it, on the ring or in the centre.
TEST(BallSpawnController, AnUpdatedBallIsReplacedWhereItStands) {
    for (const bool centre : {false, true}) {
        SCOPED_TRACE(centre ? "centre ball" : "ring ball");
        engine::HeadlessApp app;
        LevelDriver driver(app);
        driver.StartLevel(
            LevelRecords::Moves(LevelRecords::Striped(8), {LevelRecords::Ball(BallId::Green)}, 5));
        ASSERT_TRUE(driver.WaitUntilReady());

        BallBehaviour* old = centre ? driver.CenterBall() : driver.Ring()[3];
        ASSERT_NE(old, nullptr);
        // The copy keeps the instance id and changes only the kind; the id is what tells the
        // controller which ball to replace.
        BallState updated = old->State;
        updated.BallId = BallId::Bomb;
        driver.Level()->BallSpawnController()->OnBallUpdated(updated.InstanceId, updated);

        BallBehaviour* shown = centre ? driver.CenterBall() : driver.Ring()[3];
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, old);
        EXPECT_EQ(shown->State.BallId, BallId::Bomb);
        // Both cases must leave eight balls on the ring, so the replacement neither adds nor drops
        // one.
        EXPECT_EQ(driver.Ring().size(), 8u);
    }
}
