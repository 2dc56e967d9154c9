#pragma once

#include <glm/glm.hpp>
#include <initializer_list>

// Signed distances to simple shapes, negative inside: the outlines and fills of the painted icons.
class ArtShapes {
public:
    static float Circle(glm::vec2 p, glm::vec2 center, float radius);
    // A box with rounded corners, from its centre and half size.
    static float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float cornerRadius);
    // A closed polygon, its corners in order.
    static float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners);
    // A band of the given width along the segment from a to b, with round ends.
    static float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width);
    // The angle of p around the origin in degrees, turning anticlockwise from up: 90 is left.
    static float AngleFromUp(glm::vec2 p);
};
