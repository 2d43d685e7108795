#pragma once

#include "engine/math/scalar.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// All start as zero or identity. A `Vector3` converts to a `Vector2` by itself; go back with `Vector3(v, z)`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

template <int N>
using VectorOf = glm::vec<N, float>;

template <int N>
float Length(VectorOf<N> v) {
    return glm::length(v);
}
template <int N>
float LengthSquared(VectorOf<N> v) {
    return glm::dot(v, v);
}
template <int N>
float Distance(VectorOf<N> a, VectorOf<N> b) {
    return Length(a - b);
}
// Zero for a vector too short to have a direction.
template <int N>
VectorOf<N> Normalized(VectorOf<N> v) {
    return Length(v) > 1e-5f ? v / Length(v) : VectorOf<N>(0);
}
template <int N>
VectorOf<N> ClampLength(VectorOf<N> v, float max) {
    return Length(v) > max ? Normalized(v) * max : v;
}
template <int N>
bool Approximately(VectorOf<N> a, VectorOf<N> b) {
    return LengthSquared(a - b) < 1e-10f;
}

template <int N>
VectorOf<N> LerpUnclamped(VectorOf<N> from, VectorOf<N> to, float t) {
    return from + (to - from) * t;
}
template <int N>
VectorOf<N> Lerp(VectorOf<N> from, VectorOf<N> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <int N>
VectorOf<N> MoveTowards(VectorOf<N> current, VectorOf<N> target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}
template <int N>
VectorOf<N> SmoothDamp(VectorOf<N> current, VectorOf<N> target, VectorOf<N>& velocity, float smoothTime, float delta) {
    for (int i = 0; i < N; ++i)
        current[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, delta);
    return current;
}

// Angles are in degrees, anticlockwise.
Vector2 Rotated(Vector2 v, float degrees);
float SignedAngle(Vector2 from, Vector2 to);

// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);

} // namespace engine
