#pragma once

#include <algorithm>

#include "engine/math/vector.h"

namespace WqKit::Actions {

class KKMathHelper {
public:
    static constexpr float Pi = engine::kPi;
    static constexpr float TwoPi = 2 * Pi;
    static constexpr float Pi_2 = Pi / 2;
    static constexpr float Pi_4 = Pi / 4;

    // Each remembers its last answer.
    static float Sin(float radian);
    static float Cos(float radian);
    static float ToDegrees(float radians) { return static_cast<float>(radians * 57.29577951308232); }
    static float ToRadians(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }

    static float Lerp(float value1, float value2, float amount) { return value1 + (value2 - value1) * amount; }
    static int Lerp(int value1, int value2, float amount);
    // `min` wins when the limits cross.
    template <class T>
    static T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        return std::max(std::min(value, max), min);
    }
};

// Curves through numbers or points.
class KKSplineMath {
public:
    template <class T>
    static T QuadBezier(T a, T b, T c, float t) {
        const float s = 1 - t;
        return s * s * a + 2 * t * s * b + t * t * c;
    }
    template <class T>
    static T CubicBezier(T a, T b, T c, T d, float t) {
        const float s = 1 - t;
        return s * s * s * a + 3 * t * s * s * b + 3 * t * t * s * c + t * t * t * d;
    }
    // On the way from `p1` to `p2`. A tension of 0 gives the roundest curve, and 1 straight lines.
    static engine::Vector3 WqCardinalSplineAt(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              engine::Vector3 p3, float tension, float t);
};

} // namespace WqKit::Actions

using namespace WqKit::Actions;
