#pragma once

#include "engine/Component.h"

// Destroys its object once its one-shot particle effect has played out.
class ParticleLifetime : public engine::Component {
public:
    explicit ParticleLifetime(float seconds) : _remaining(seconds) {}

protected:
    void Update() override;

private:
    float _remaining;
};
