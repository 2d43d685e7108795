/*
 * Computes easing curves that map a fraction of time to a fraction of progress. The sine,
 * exponential and elastic ones work in double precision and round to float at the end.
 * Exponentials never quite reach their limit, so several curves treat the exact ends 0 and 1
 * separately.
 */
#include "fx/actions/kk_ease_math.h"

#include "engine/math/ease.h"
#include "engine/math/scalar.h"

namespace WqKit::Actions {
namespace {

using engine::kPi;

float TwoToThe(float exponent) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}

float Sine(float radians) {
    return static_cast<float>(std::sin(static_cast<double>(radians)));
}

float Cosine(float radians) {
    return static_cast<float>(std::cos(static_cast<double>(radians)));
}

// A swing of the given period, scaled by two to the `exponent`.
float Swing(float at, float period, float exponent) {
    // The quarter-period shift makes the sine -1 at 0, so that `ElasticOut`, which adds 1, starts
    // from 0. The period is a divisor and must not be 0.
    const float angle = (at - period / 4) * 2 * kPi / period;
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)) * std::sin(static_cast<double>(angle)));
}

} // namespace

float KKEaseMath::SineIn(float t) {
    return 1 - Cosine(kPi / 2 * t);
}

float KKEaseMath::SineOut(float t) {
    return Sine(kPi / 2 * t);
}

float KKEaseMath::SineInOut(float t) {
    return -0.5f * (Cosine(kPi * t) - 1);
}

float KKEaseMath::ExpoIn(float t) {
    // Just above 0 the result is 2 to the -10 less 0.001, about -0.00002, so the curve dips
    // slightly below 0.
    return t == 0 ? 0 : TwoToThe(10 * (t - 1)) - 0.001f;
}

float KKEaseMath::ExpoOut(float t) {
    // Without the exact case, the end would be 1 - 2 to the -10, about 0.999.
    return t == 1 ? 1 : 1 - TwoToThe(-10 * t);
}

float KKEaseMath::ExpoInOut(float t) {
    const float v = 2 * t - 1;
    // Both halves give 0.5 in the middle. The ends have no special case: 0 gives about 0.0005 and
    // 1 about 0.9995.
    return v < 0 ? 0.5f * TwoToThe(10 * v) : 0.5f * (2 - TwoToThe(-10 * v));
}

// An outer ease that overshoots must not turn the root into a NaN.
float KKEaseMath::CircIn(float t) {
    // A time of 1.1 would give the root of -0.21; the limit turns that into 0 and the result into
    // 1.
    return 1 - std::sqrt(std::max(1 - t * t, 0.0f));
}

float KKEaseMath::CircOut(float t) {
    return std::sqrt(std::max(1 - (t - 1) * (t - 1), 0.0f));
}

float KKEaseMath::BackInOut(float t) {
    // Dips before it rises: at a time of 0.25, `u` is 0.5 and the result about -0.1. At `u` = 1 it
    // is exactly 0.5, where the mirrored half takes over.
    const auto half = [](float u) { return 0.5f * u * u * (3.5949094f * u - 2.5949094f); };
    return t < 0.5f ? half(2 * t) : 1 - half(2 - 2 * t);
}

float KKEaseMath::BounceTime(float t) {
    return engine::BounceOut(t);
}

float KKEaseMath::ElasticIn(float t, float period) {
    return t == 0 || t == 1 ? t : -Swing(t - 1, period, 10 * (t - 1));
}

float KKEaseMath::ElasticOut(float t, float period) {
    // With a period of 0.3, a time of 0.15 puts the sine at its peak, giving 1 + 2 to the -1.5,
    // about 1.35.
    return t == 0 || t == 1 ? t : Swing(t, period, -10 * t) + 1;
}

float KKEaseMath::ElasticInOut(float t, float period) {
    if (t == 0 || t == 1)
        return t;
    // Replaced before `Swing` divides by it.
    period = period == 0 ? 0.45f : period;
    const float v = 2 * t - 1;
    return v < 0 ? -0.5f * Swing(v, period, 10 * v) : 0.5f * Swing(v, period, -10 * v) + 1;
}

} // namespace WqKit::Actions
