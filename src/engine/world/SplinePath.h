#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A smooth path through waypoints (centripetal Catmull-Rom), placed at its object's position: waypoints are
// offsets from it. Distances along the path are measured along its arc.
class SplinePath : public Component {
public:
    const std::vector<glm::vec3>& Waypoints() const { return _waypoints; }
    void SetWaypoints(std::vector<glm::vec3> waypoints);

    // World units along the arc.
    float Length() const;
    // The world position at a share of the length, clamped to [0, 1].
    glm::vec3 PositionAt(float normalizedDistance) const;

private:
    static constexpr int kSamplesPerSegment = 32;

    glm::vec3 CurvePoint(size_t segment, float t) const;
    void Sample();

    std::vector<glm::vec3> _waypoints;
    // Offsets along the curve and the arc length up to each.
    std::vector<glm::vec3> _samples;
    std::vector<float> _lengths;
};

}  // namespace engine
