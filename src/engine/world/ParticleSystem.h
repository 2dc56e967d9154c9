#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Random.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/Renderable.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    Color color;
};

// Plays a particle effect in world space, simulated in scaled time. The same seed gives the same
// particles on every play.
class ParticleSystem : public Renderable {
public:
    const ParticleEffect& Effect() const { return _effect; }
    void SetEffect(ParticleEffect effect) { _effect = std::move(effect); }
    void SetSeed(std::uint64_t seed) { _seed = seed; }

    // Starts emitting at the object's position; particles already alive stay.
    void Play();
    // Moves the object to the point first.
    void PlayAt(const glm::vec3& worldPoint);
    // Ends emission; particles already alive live on.
    void Stop();
    // Removes the particles alive.
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _playing; }
    const std::vector<Particle>& Particles() const { return _particles; }

    void Draw(Renderer& renderer, const Camera& camera) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void Emit(int count);

    ParticleEffect _effect;
    std::uint64_t _seed = Random::Shared().NextUInt();
    Random _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _playTime = 0.0f;
    int _emitted = 0;
};

}  // namespace engine
