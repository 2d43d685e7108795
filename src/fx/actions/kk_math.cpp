/*
 * Supplies sine and cosine with a one-entry memory, a whole-number blend and a cardinal spline.
 */
#include "fx/actions/kk_math.h"

#include "engine/values/numbers.h"

namespace WqKit::Actions {

using engine::Vector3;

float KKMathHelper::Sin(float radian) {
    static float _lastSinAngle = 0;
    static float _lastSinValue = 0;
    // The new angle is stored as the old one is compared, so a repeated angle skips the sine. The
    // starting pair, 0 and 0, is already a true answer.
    if (std::exchange(_lastSinAngle, radian) != radian)
        _lastSinValue = static_cast<float>(std::sin(static_cast<double>(radian)));
    return _lastSinValue;
}

float KKMathHelper::Cos(float radian) {
    static float _lastCosAngle = 0;
    // The cosine of the starting angle 0.
    static float _lastCosValue = 1;
    if (std::exchange(_lastCosAngle, radian) != radian)
        _lastCosValue = static_cast<float>(std::cos(static_cast<double>(radian)));
    return _lastCosValue;
}

int KKMathHelper::Lerp(int value1, int value2, float amount) {
    // The casts choose the float overload; without them this would call itself. From 0 to 10 at
    // 0.25, the blend is 2.5 and the result 2.
    return engine::TruncateToInt(Lerp(static_cast<float>(value1), static_cast<float>(value2), amount));
}

Vector3 KKSplineMath::WqCardinalSplineAt(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float tension, float t) {
    // Tension 0 gives 0.5 and tension 1 gives 0, which removes the outer points from the sum.
    const float s = (1 - engine::Clamp01(tension)) / 2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float b1 = s * (-t3 + 2 * t2 - t);
    const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    const float b4 = s * (t3 - t2);
    // The weights add up to 1. At `t` = 0 only `p1` counts, and at 1 only `p2`; halfway with
    // tension 0 they are -0.0625, 0.5625, 0.5625 and -0.0625.
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

} // namespace WqKit::Actions
