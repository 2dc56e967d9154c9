/*
 * Adds a position and a radius to a DebugPack, handing the colour and key to the base; the
 * constructor without a key passes an empty one.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "core/DebugPack.h"

struct SphereDebugPack : DebugPack {
    SphereDebugPack() = default;
    SphereDebugPack(const engine::Color& color, float radius, const glm::vec3& position)
        : SphereDebugPack(color, radius, std::string(), position) {}
    SphereDebugPack(const engine::Color& color, float radius, std::string key, const glm::vec3& position)
        : DebugPack(color, std::move(key)), Position(position), Radius(radius) {}

    glm::vec3 Position{0.0f};
    float Radius = 0.0f;
};
