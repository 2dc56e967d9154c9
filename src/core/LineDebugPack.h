/*
 * Describes one debug line by its two end points, on top of the color and key kept by DebugPack;
 * the constructor without a key delegates with an empty one.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "core/DebugPack.h"

struct LineDebugPack : DebugPack {
    LineDebugPack() = default;
    LineDebugPack(const engine::Color& color, const glm::vec3& start, const glm::vec3& end)
        : LineDebugPack(color, std::string(), start, end) {}
    LineDebugPack(const engine::Color& color, std::string key, const glm::vec3& start, const glm::vec3& end)
        : DebugPack(color, std::move(key)), Start(start), End(end) {}

    glm::vec3 Start{0.0f};
    glm::vec3 End{0.0f};
};
