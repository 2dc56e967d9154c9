/*
 * Turns waypoints into a chain of curve points with their running lengths, so that a share of the
 * length can be looked up without evaluating the curve again. SetWaypoints rebuilds both arrays
 * together, and PositionAt searches one and interpolates in the other. The object's position is
 * added only at lookup, so moving the object needs no resampling; its rotation and scale are not
 * applied.
 */
#include "engine/world/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

void SplinePath::SetWaypoints(std::vector<glm::vec3> waypoints) {
    _waypoints = std::move(waypoints);
    Sample();
}

// Needs waypoint segment + 1 to exist. Blends in three rounds, from points to a, to b, to the
// result; t = 0 gives p1 and t = 1 gives p2.
glm::vec3 SplinePath::CurvePoint(size_t segment, float t) const {
    const glm::vec3& p1 = _waypoints[segment];
    const glm::vec3& p2 = _waypoints[segment + 1];
    // The ends are continued straight, so the curve starts and stops along its end segments.
    const glm::vec3 p0 = segment == 0 ? 2.0f * p1 - p2 : _waypoints[segment - 1];
    const glm::vec3 p3 = segment + 2 < _waypoints.size() ? _waypoints[segment + 2] : 2.0f * p2 - p1;
    // Centripetal knots: no loops or overshoot where waypoints are unevenly spaced.
    const auto knot = [](const glm::vec3& a, const glm::vec3& b) {
        // The lower bound keeps the knots of coinciding waypoints apart, as their differences are
        // divisors below.
        return std::max(std::sqrt(glm::distance(a, b)), 1e-4f);
    };
    const float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    const float u = t1 + (t2 - t1) * t;
    const glm::vec3 a1 = ((t1 - u) * p0 + (u - t0) * p1) / (t1 - t0);
    const glm::vec3 a2 = ((t2 - u) * p1 + (u - t1) * p2) / (t2 - t1);
    const glm::vec3 a3 = ((t3 - u) * p2 + (u - t2) * p3) / (t3 - t2);
    const glm::vec3 b1 = ((t2 - u) * a1 + (u - t0) * a2) / (t2 - t0);
    const glm::vec3 b2 = ((t3 - u) * a2 + (u - t1) * a3) / (t3 - t1);
    return ((t2 - u) * b1 + (u - t1) * b2) / (t2 - t1);
}

void SplinePath::Sample() {
    _samples.clear();
    _lengths.clear();
    if (_waypoints.empty()) return;
    _samples.push_back(_waypoints.front());
    _lengths.push_back(0.0f);
    for (size_t segment = 0; segment + 1 < _waypoints.size(); ++segment)
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const glm::vec3 point = CurvePoint(segment, static_cast<float>(i) / kSamplesPerSegment);
            // Has to come before the push, while back() is still the previous sample.
            _lengths.push_back(_lengths.back() + glm::distance(_samples.back(), point));
            _samples.push_back(point);
        }
}

float SplinePath::Length() const {
    return _lengths.empty() ? 0.0f : _lengths.back();
}

glm::vec3 SplinePath::PositionAt(float normalizedDistance) const {
    const glm::vec3 origin = transform().Position();
    if (_samples.empty()) return origin;
    const float target = std::clamp(normalizedDistance, 0.0f, 1.0f) * Length();
    // The lengths never decrease, which the binary search needs.
    const auto after = std::lower_bound(_lengths.begin(), _lengths.end(), target);
    if (after == _lengths.begin()) return origin + _samples.front();
    if (after == _lengths.end()) return origin + _samples.back();
    const size_t i = static_cast<size_t>(after - _lengths.begin());
    const float span = _lengths[i] - _lengths[i - 1];
    // With lengths 0, 2, 5 and target 3, i is 2 and t = (3 - 2) / 3, a third of the way.
    const float t = span > 0 ? (target - _lengths[i - 1]) / span : 0.0f;
    return origin + glm::mix(_samples[i - 1], _samples[i], t);
}

}  // namespace engine
