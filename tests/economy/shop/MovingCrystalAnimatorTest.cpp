/*
 * Plays the coin fly animation in a headless app and measures when its two callbacks run. The
 * fixture builds an animator with a chosen number of coins and a target, Record turns a callback
 * into a time since its creation, and the tests call Move and let the app run. Both tests rely on
 * game time advancing only while the app is stepped.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/shop/MovingCrystalAnimator.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

class MovingCrystalAnimatorTest : public ::testing::Test {
protected:
    // The coins and the target are set before the step, so the first frame after creation already
    // finds them.
    MovingCrystalAnimator& Animator(int crystals) {
        engine::Scene& scene = app.GetScene();
        engine::GameObject& object = scene.CreateObject("Coin Fly");
        MovingCrystalAnimator& animator = object.AddComponent<MovingCrystalAnimator>();
        for (int i = 0; i < crystals; ++i)
            animator._crystals.emplace_back(
                &scene.CreateObject("Coin " + std::to_string(i), &object.transform()));
        engine::GameObject& target = scene.CreateObject("Counter");
        target.transform().SetPosition({300, 900, 0});
        animator._targetPosition = &target;
        app.Step();
        return animator;
    }
    // The time since the call at which the action ran, recorded in the list.
    MovingCrystalAnimator::Action Record(std::vector<double>& times) {
        // The start is taken here and not when Move runs, so call Record in the same frame as
        // Move. The list is held by reference and must outlive the fly.
        const double start = engine::Time::GameTime();
        return [&times, start] { times.push_back(engine::Time::GameTime() - start); };
    }

    engine::HeadlessApp app;
};

TEST_F(MovingCrystalAnimatorTest, FirstCoinLandsAfter1_75SecondsAndTheLastAfterItsStagger) {
    for (const int count : {1, 10}) {
        SCOPED_TRACE(count);
        MovingCrystalAnimator& animator = Animator(count);
        std::vector<double> first, last;
        animator.Move(Record(first), Record(last));
        EXPECT_TRUE(animator._crystals.back()->ActiveSelf());
        app.RunFor(3.0);
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_NEAR(first[0], 1.75, 0.021);
        // Coins land 0.05 s apart. One coin gives 1.7 + 0.05 = 1.75, the same moment as the first
        // landing; ten give 1.7 + 0.5 = 2.2, nine gaps later.
        EXPECT_NEAR(last[0], 1.7 + 0.05 * count, 0.021);
        for (const auto& crystal : animator._crystals) EXPECT_FALSE(crystal->ActiveSelf());
        engine::Destroy(&animator.gameObject());
        app.Step();
    }
}

TEST_F(MovingCrystalAnimatorTest, OverlappingFliesEachRunTheirOwnActionsOnce) {
    MovingCrystalAnimator& animator = Animator(3);
    std::vector<double> firstA, lastA, firstB;
    animator.Move(Record(firstA), Record(lastA));
    app.RunFor(1.0);
    // At 1.0 s no coin of the first fly has landed yet, as that takes 1.75 s. Its two actions run
    // inside this call, since no frame passes before the checks. An empty last action is accepted.
    animator.Move(Record(firstB), {});
    EXPECT_EQ(firstA.size(), 1u) << "the earlier fly ends when the next starts";
    EXPECT_EQ(lastA.size(), 1u);
    // Runs well past the time the first fly would have landed, to show that its actions do not run
    // again.
    app.RunFor(3.0);
    EXPECT_EQ(firstA.size(), 1u);
    EXPECT_EQ(lastA.size(), 1u);
    ASSERT_EQ(firstB.size(), 1u);
    EXPECT_NEAR(firstB[0], 1.75, 0.021);
}

}  // namespace
