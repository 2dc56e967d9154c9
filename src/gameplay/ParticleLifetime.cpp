/*
 * Counts the given seconds down by frame time, then destroys its own object.
 */
#include "gameplay/ParticleLifetime.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

void ParticleLifetime::Update() {
    _remaining -= engine::Time::DeltaTime();
    if (_remaining <= 0.0f) gameObject().GetScene().Destroy(gameObject());
}
