/*
 * Plays particle effects and checks that they repeat for a seed, age in scaled time, stop on
 * request and start by themselves from a template. Effect describes a burst with playOnAwake off,
 * and Make sets effect and seed before the test calls Play, so the seed is in place when particles
 * are made. The app's frames of 0.02 s then move and age them.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/world/ParticleSystem.h"

using engine::ParticleEffect;
using engine::ParticleSystem;

namespace {

// With a duration of 0 the whole count appears at once; a longer duration spreads it over that
// time. Particles live for 1 s, which the run times below rely on.
ParticleEffect Effect(int count, float duration = 0) {
    ParticleEffect effect;
    effect.count = count;
    effect.duration = duration;
    effect.lifetime = 1.0f;
    effect.speed = 3.0f;
    effect.playOnAwake = false;
    return effect;
}

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& Make(ParticleEffect effect, std::uint64_t seed) {
        auto& system = app.GetScene().CreateObject("Effect").AddComponent<ParticleSystem>();
        system.SetEffect(std::move(effect));
        system.SetSeed(seed);
        return system;
    }

    engine::HeadlessApp app;
};

}  // namespace

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto& first = Make(Effect(12), 7);
    auto& second = Make(Effect(12), 7);
    auto& other = Make(Effect(12), 8);
    for (auto* system : {&first, &second, &other}) system->PlayAt({1, 2, 3});
    app.Step(5);
    ASSERT_EQ(first.Particles().size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(first.Particles()[i].position, second.Particles()[i].position);
        // Out from the point at the effect's speed, 0.1 s in.
        EXPECT_NEAR(glm::distance(first.Particles()[i].position, glm::vec3(1, 2, 3)), 0.3f, 1e-3f);
    }
    EXPECT_NE(first.Particles()[0].position, other.Particles()[0].position);
    // A second play repeats the first.
    const glm::vec3 before = first.Particles()[0].velocity;
    first.Clear();
    first.Play();
    EXPECT_EQ(first.Particles()[0].velocity, before);
}

TEST_F(ParticleSystemTest, ColoursFadeAndParticlesDieOverTheirLifetimeInScaledTime) {
    auto effect = Effect(4);
    effect.startColor = {1, 0, 0, 1};
    effect.endColor = {0, 0, 1, 0};
    auto& system = Make(effect, 1);
    system.Play();
    app.RunFor(0.5);
    // Half of the one second lifetime has passed, so alpha has gone from 1 to 0.5 and blue from 0
    // to 0.5.
    EXPECT_NEAR(system.Particles()[0].color.a, 0.5f, 0.03f);
    EXPECT_NEAR(system.Particles()[0].color.b, 0.5f, 0.03f);
    // With time standing still, two seconds of running would outlast the lifetime twice over, yet
    // no particle ages.
    engine::Time::SetTimeScale(0);
    app.RunFor(2);
    EXPECT_EQ(system.Particles().size(), 4u);
    engine::Time::SetTimeScale(1);
    // Takes the age to 0.5 + 0.6 = 1.1 s, past the lifetime, and the system ends with its last
    // particle.
    app.RunFor(0.6);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticles) {
    auto& system = Make(Effect(10, 1.0f), 3);
    system.Play();
    app.RunFor(0.5);
    EXPECT_TRUE(system.IsPlaying());
    const size_t emitted = system.Particles().size();
    // Ten particles over 1 s make about five in half a second; one either way is allowed for frame
    // timing.
    EXPECT_NEAR(static_cast<double>(emitted), 5.0, 1.0);
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    // The oldest particle is about 0.7 s old by now, still within its lifetime, so an unchanged
    // count means that none was added.
    app.RunFor(0.2);
    EXPECT_EQ(system.Particles().size(), emitted);
    system.Clear();
    EXPECT_TRUE(system.Particles().empty());
    app.RunFor(1);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(ParticleSystemTest, AnInstantiatedTemplatePlaysWhereItIsPlaced) {
    engine::ObjectTemplate burst{"Burst", [](engine::GameObject& object) {
                                     ParticleEffect effect = Effect(6);
                                     // Nothing calls Play in this test, so the effect has to start
                                     // itself.
                                     effect.playOnAwake = true;
                                     object.AddComponent<ParticleSystem>().SetEffect(effect);
                                 }};
    burst.localPosition = {4, 1, 0};
    auto& object = app.GetScene().Instantiate(burst);
    app.Step();
    const auto* system = object.GetComponent<ParticleSystem>();
    ASSERT_TRUE(system->IsPlaying());
    ASSERT_EQ(system->Particles().size(), 6u);
    // One frame at speed 3 carries a particle 0.06 from the template's position.
    EXPECT_NEAR(glm::distance(system->Particles()[0].position, glm::vec3(4, 1, 0)), 3 * 0.02f, 1e-3f);
}
