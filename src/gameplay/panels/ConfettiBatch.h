#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/world/ParticleSystem.h"

// Effects that play together after a wait.
struct ConfettiBatch {
    std::vector<engine::ObjectRef<engine::ParticleSystem>> Confettis;
    float Delay = 0.0f;
};
