/*
 * Measures how far a point lies from simple outlines, without any state; Polygon takes the nearest
 * edge distance from Segment and its sign from a crossing test.
 */
#include "gameplay/ArtShapes.h"

#include <algorithm>
#include <cmath>

float ArtShapes::Circle(glm::vec2 p, glm::vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float ArtShapes::RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float cornerRadius) {
    // For half size (2, 1), corner radius 0.5 and a point 3 right of the centre, q is (1.5, -0.5)
    // and the distance 1.5 + 0 - 0.5 = 1.
    const glm::vec2 q = glm::abs(p - center) - halfSize + cornerRadius;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float ArtShapes::Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 ab = b - a;
    // Clamping keeps the nearest point between the ends, which rounds them; a and b must differ.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab)) - width * 0.5f;
}

float ArtShapes::Polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners) {
    const glm::vec2* v = corners.begin();
    const size_t n = corners.size();
    float distance = INFINITY;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        distance = std::min(distance, Segment(p, v[j], v[i], 0.0f));
        // Even-odd crossing of a ray to the right.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -distance : distance;
}

float ArtShapes::AngleFromUp(glm::vec2 p) {
    // Ranges from -180 to 180, with right at -90.
    return glm::degrees(std::atan2(-p.x, p.y));
}
