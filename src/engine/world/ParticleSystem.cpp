/*
 * Simulates particles and draws each as an upright square on the screen. Play resets the counters
 * and the random sequence; Update then emits what is due, ages and moves the particles and removes
 * the expired ones, and Draw projects what is left. Particles keep world positions, so moving the
 * object affects only later emissions.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

Color Lerp(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::Start() {
    if (_effect.playOnAwake) Play();
}

void ParticleSystem::Play() {
    _random.Reseed(_seed);
    _playing = true;
    _playTime = 0.0f;
    _emitted = 0;
    // A burst has to go out here, because Update emits only for durations above zero.
    if (_effect.duration <= 0) Emit(_effect.count);
}

void ParticleSystem::PlayAt(const glm::vec3& worldPoint) {
    transform().SetPosition(worldPoint);
    Play();
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = transform().Position();
    for (int i = 0; i < count; ++i) {
        // Uniform over the sphere's surface.
        const float z = _random.Range(-1.0f, 1.0f);
        const float angle = _random.Range(0.0f, glm::two_pi<float>());
        // The radius of the unit sphere's cross-section at height z: z = 0.6 gives 0.8. The clamp
        // keeps the root's argument from going negative.
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const glm::vec3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
        _particles.push_back(Particle{origin, direction * _effect.speed, 0.0f, _effect.startColor});
    }
    _emitted += count;
}

void ParticleSystem::Update() {
    const float delta = Time::DeltaTime();
    if (_playing && _effect.duration > 0) {
        _playTime += delta;
        const float share = std::min(1.0f, _playTime / _effect.duration);
        // Emits the difference to the total due by now, so fractions carry over between frames:
        // with count 20 and duration 2, at 0.5 s 5 are due, and if 3 are out, 2 follow.
        Emit(static_cast<int>(std::floor(share * _effect.count)) - _emitted);
    }
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.position += particle.velocity * delta;
        // A lifetime of zero counts as fully lived, which avoids the division; the erase below
        // then removes the particle in this same update.
        const float life = _effect.lifetime > 0 ? std::min(1.0f, particle.age / _effect.lifetime) : 1.0f;
        particle.color = Lerp(_effect.startColor, _effect.endColor, life);
    }
    std::erase_if(_particles, [this](const Particle& p) { return p.age >= _effect.lifetime; });
    // Unless stopped, the system counts as playing until the last particle is gone, not just until
    // emission ends.
    if (_playing && _emitted >= _effect.count && _particles.empty()) _playing = false;
}

void ParticleSystem::Draw(Renderer& renderer, const Camera& camera) const {
    for (const Particle& particle : _particles) {
        const glm::vec3 center = camera.WorldToScreenPoint(particle.position);
        if (center.z < camera.NearClipPlane()) continue;
        // Size 0.2 at 100 pixels per unit is 20 pixels wide, so half is 10.
        const float half = _effect.size * camera.PixelsPerUnit(center.z) * 0.5f;
        const glm::vec2 corners[4] = {{center.x - half, center.y - half},
                                      {center.x + half, center.y - half},
                                      {center.x + half, center.y + half},
                                      {center.x - half, center.y + half}};
        renderer.DrawQuad(_effect.sprite.get(), corners, particle.color);
    }
}

}  // namespace engine
