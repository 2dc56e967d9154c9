#pragma once

#include <glm/glm.hpp>

#include "core/ScientificFloat.h"

// One scoring event: the points and where they were made.
class MergeData {
public:
    MergeData(ScientificFloat pointsGained, glm::vec3 mergePoint)
        : _pointsGained(pointsGained), _mergePoint(mergePoint) {}

    const ScientificFloat& PointsGained() const { return _pointsGained; }
    const glm::vec3& MergePoint() const { return _mergePoint; }

private:
    ScientificFloat _pointsGained;
    glm::vec3 _mergePoint;
};
