/*
 * Checks how ConfettiBehaviour plays its batches: the order, the delays, the end event, a restart
 * and the clearing when a level is destroyed. The fixture builds one component over real particle
 * systems in a headless app, and the tests drive it through static events while moving game time
 * by hand. Build must come before a launch that is meant to play something.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/world/ParticleSystem.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/panels/ConfettiBehaviour.h"

namespace {

// A confetti component over three batches of one effect each; the sequence ends are counted.
class ConfettiBehaviourTest : public ::testing::Test {
protected:
    // Makes one effect per delay, in the same order, so effects[i] belongs to the batch with
    // delays[i]. The closing step lets the new objects settle before a test launches.
    void Build(std::vector<float> delays, float delayAfterSequence) {
        std::vector<ConfettiBatch> batches;
        for (float delay : delays) {
            engine::ParticleSystem& effect =
                app.GetScene().CreateObject("Confetti").AddComponent<engine::ParticleSystem>();
            engine::ParticleEffect look;
            // With playing on awake switched off, an effect that plays was started by the confetti
            // and not by its own creation.
            look.playOnAwake = false;
            effect.SetEffect(look);
            effects.push_back(&effect);
            batches.push_back(ConfettiBatch{{engine::ObjectRef<engine::ParticleSystem>(effect)}, delay});
        }
        confetti = &app.GetScene().CreateObject("Confettis").AddComponent<ConfettiBehaviour>();
        confetti->SetSceneValues(std::move(batches), delayAfterSequence);
        app.Step();
    }
    std::vector<bool> Playing() const {
        std::vector<bool> playing;
        for (engine::ParticleSystem* effect : effects) playing.push_back(effect->IsPlaying());
        return playing;
    }

    engine::HeadlessApp app;
    std::vector<engine::ParticleSystem*> effects;
    ConfettiBehaviour* confetti = nullptr;
    int ends = 0;
    // Declared after the counter it writes to, so it is destroyed first.
    engine::Subscription _ended{ConfettiBehaviour::LaunchEnd, [this] { ++ends; }};
};

TEST_F(ConfettiBehaviourTest, OnlyAnEnabledComponentMakesTheSceneHaveConfetti) {
    EXPECT_FALSE(ConfettiBehaviour::SceneHasConfetti());
    Build({0.0f}, 0.0f);
    EXPECT_TRUE(ConfettiBehaviour::SceneHasConfetti());
    confetti->SetEnabled(false);
    EXPECT_FALSE(ConfettiBehaviour::SceneHasConfetti());
    ConfettiBehaviour::Launch();
    app.RunFor(1.0);
    EXPECT_EQ(ends, 0);
}

// Delays of 0.01 s or less play with the batch before; longer ones wait in game time, and so
// does the pause after the last batch.
TEST_F(ConfettiBehaviourTest, BatchesPlayInOrderAfterTheirDelaysThenTheEndIsRaised) {
    Build({0.0f, 0.01f, 0.5f}, 0.3f);
    ConfettiBehaviour::Launch();
    app.Step();
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, false}));
    // The third batch is due 0.5 s after the launch. One step and 0.45 s stay short of that, and a
    // further 0.1 s passes it.
    app.RunFor(0.45);
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, false}));
    app.RunFor(0.1);
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true}));
    // The end is due at about 0.5 + 0.3 = 0.8 s. This run reaches about 0.75 s and the next about
    // 0.9 s; the long run after them shows that the end is not raised twice.
    app.RunFor(0.2);
    EXPECT_EQ(ends, 0);
    app.RunFor(0.15);
    EXPECT_EQ(ends, 1);
    app.RunFor(2.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(ConfettiBehaviourTest, WithoutDelaysTheEndFollowsInTheLaunchStep) {
    Build({0.0f, 0.005f}, 0.0f);
    ConfettiBehaviour::Launch();
    // No step is run between the launch and this check, so the end has to be raised inside the
    // call itself.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true}));
}

TEST_F(ConfettiBehaviourTest, ALevelDestroyedMidSequenceClearsTheEffectsButTheSequenceGoesOn) {
    Build({0.0f, 0.5f}, 0.0f);
    ConfettiBehaviour::Launch();
    app.RunFor(0.2);
    ASSERT_FALSE(effects[0]->Particles().empty());
    LevelBehaviour::Destroyed.Raise();
    EXPECT_FALSE(effects[0]->IsPlaying());
    EXPECT_TRUE(effects[0]->Particles().empty());
    // 0.2 + 0.4 = 0.6 s have now passed, beyond the second batch's 0.5 s, so the clearing did not
    // cancel the wait.
    app.RunFor(0.4);
    EXPECT_TRUE(effects[1]->IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(ConfettiBehaviourTest, ALaunchWhileRunningStartsAgainFromTheFirstBatch) {
    Build({0.0f, 0.5f}, 0.0f);
    ConfettiBehaviour::Launch();
    app.RunFor(0.3);
    // Clears the first effect, so that finding it playing again below can come from the second
    // launch alone.
    LevelBehaviour::Destroyed.Raise();
    ConfettiBehaviour::Launch();
    EXPECT_TRUE(effects[0]->IsPlaying());
    // The first launch would have started the second batch at 0.5 s, and 0.6 s have passed since
    // it. Only 0.3 s have passed since the second launch, so an old wait still running would show
    // here.
    app.RunFor(0.3);
    EXPECT_FALSE(effects[1]->IsPlaying()) << "the second batch waits its full delay again";
    EXPECT_EQ(ends, 0);
    app.RunFor(0.3);
    EXPECT_TRUE(effects[1]->IsPlaying());
    // One end for two launches: the sequence that was interrupted does not raise its own.
    EXPECT_EQ(ends, 1);
}

}  // namespace
