/*
 * Creates the effects in the scene and hands references to them to a ConfettiBehaviour on a child
 * of the panel. Nothing plays at build time: the batches wait for the behaviour's launch.
 */
#include "gameplay/panels/ConfettiContent.h"

#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/world/ParticleSystem.h"
#include "gameplay/panels/ConfettiBehaviour.h"

namespace {

constexpr float kDelayAfterSequence = 0.8f;

engine::ObjectRef<engine::ParticleSystem> Burst(engine::Scene& scene, glm::vec3 position,
                                                engine::Color color) {
    engine::GameObject& object = scene.CreateObject("Confetti");
    object.transform().SetPosition(position);
    engine::ParticleSystem& effect = object.AddComponent<engine::ParticleSystem>();
    engine::ParticleEffect look;
    look.count = 60;
    look.lifetime = 1.2f;
    look.speed = 3.5f;
    look.size = 0.15f;
    look.startColor = color;
    // The same colour at zero alpha, so particles fade out without changing hue.
    look.endColor = {color.r, color.g, color.b, 0.0f};
    // The sequence decides when a burst plays, so it must not start on its own.
    look.playOnAwake = false;
    effect.SetEffect(look);
    return engine::ObjectRef<engine::ParticleSystem>(effect);
}

}  // namespace

ConfettiBehaviour& ConfettiContent::Build(engine::GameObject& inGamePanel) {
    engine::Scene& scene = inGamePanel.GetScene();
    std::vector<ConfettiBatch> batches;
    batches.push_back({{Burst(scene, {-2.5f, 1.0f, -1.0f}, {1.0f, 0.3f, 0.4f, 1.0f}),
                        Burst(scene, {2.5f, 1.0f, -1.0f}, {0.3f, 0.7f, 1.0f, 1.0f})},
                       0.0f});
    // The delay counts from the start of the batch before. This burst comes 0.3 seconds after the
    // launch, and LaunchEnd about 0.8 seconds later, at 1.1.
    batches.push_back({{Burst(scene, {0.0f, 1.0f, 3.0f}, {1.0f, 0.85f, 0.2f, 1.0f})}, 0.3f});
    ConfettiBehaviour& confetti =
        scene.CreateObject("Confetti", &inGamePanel.transform()).AddComponent<ConfettiBehaviour>();
    confetti.SetSceneValues(std::move(batches), kDelayAfterSequence);
    return confetti;
}
