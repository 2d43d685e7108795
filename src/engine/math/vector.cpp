/*
 * Turns vectors and converts between angles in degrees and quaternions. ToEuler reads matrix
 * entries that fit only the order of turns in FromEuler, so the two must change together.
 */
#include "engine/math/vector.h"

namespace engine {

Vector2 Rotated(Vector2 v, float degrees) {
    const float sine = std::sin(degrees * kDegreesToRadians);
    const float cosine = std::cos(degrees * kDegreesToRadians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float SignedAngle(Vector2 from, Vector2 to) {
    // Both arguments scale with the two lengths, so neither vector needs normalising. From (1, 0)
    // to (0, 1) gives 90.
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRadiansToDegrees;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * kDegreesToRadians;
    // The rightmost factor acts first.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can pass 1, where asin gives NaN.
    const float sineX = Clamp(-m[2][1], -1, 1);
    // With x near 90 degrees either way, y and z turn about the same axis, so z is set to 0 and y
    // takes the whole turn.
    const bool gimbalLocked = std::abs(sineX) > 0.999999f;
    Vector3 angles = gimbalLocked
                         ? Vector3(std::asin(sineX), std::atan2(-m[0][2], m[0][0]), 0)
                         : Vector3(std::asin(sineX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    for (int axis = 0; axis < 3; ++axis) {
        const float degrees = angles[axis] * kRadiansToDegrees;
        // Rounding noise just below zero must not read back as 360.
        angles[axis] = degrees < -1e-3f ? degrees + 360 : std::max(0.0f, degrees);
    }
    return angles;
}

} // namespace engine
