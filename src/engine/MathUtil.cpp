/*
 * Builds rotations from Euler angles in degrees and recovers the angles from a rotation.
 */
#include "engine/MathUtil.h"

#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -0.000001 rounds to 360 itself, so that becomes 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 EulerAngles(const glm::quat& q) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[column][row]
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near ±90 degrees, y and z turn about one axis; z is fixed at 0 and y takes the
        // whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
