/*
 * Maps a share of time to an eased share. Evaluate clamps the time, settles the exact ends and
 * passes the rest to a switch that picks a function from EaseCurves, or Spring or Punch, which
 * exist only here. The EaseCurves functions do not clamp, so a direct caller may go beyond 0..1.
 */
#include "engine/math/ease.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr float kElasticPeriod = 0.3f;
// The InOut elastic swings over half the way, so it takes a longer period to look the same.
constexpr float kElasticInOutPeriod = 0.45f;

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
    // The shift by a quarter period makes the sine -1 where `at` is 0. ElasticOut adds 1 to that
    // and starts from 0; ElasticIn negates it and arrives at 1.
    const float angle = (at - period / 4) * 2 * kPi / period;
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)) * std::sin(static_cast<double>(angle)));
}

float Spring(float t) {
    // Needs `t` no greater than 1, since a negative base to the power 2.2 is NaN. At 1 the swing
    // vanishes and the stretch below becomes 1, so the result is 1.
    const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

float Punch(float t) {
    // At 1 the swing would still be about 0.0008 off, so the end is set to 0 outright.
    return t >= 1 ? 0 : std::exp2(-10 * t) * std::sin(t * 2 * kPi / kElasticPeriod);
}

float Curve(Ease ease, float t, float overshoot) {
    using C = EaseCurves;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return C::SineIn(t);
    case Ease::OutSine: return C::SineOut(t);
    case Ease::InOutSine: return C::SineInOut(t);
    case Ease::InQuad: return C::QuadIn(t);
    case Ease::OutQuad: return C::QuadOut(t);
    case Ease::InOutQuad: return C::QuadInOut(t);
    case Ease::InCubic: return C::CubicIn(t);
    case Ease::OutCubic: return C::CubicOut(t);
    case Ease::InOutCubic: return C::CubicInOut(t);
    case Ease::InQuart: return C::QuartIn(t);
    case Ease::OutQuart: return C::QuartOut(t);
    case Ease::InOutQuart: return C::QuartInOut(t);
    case Ease::InQuint: return C::QuintIn(t);
    case Ease::OutQuint: return C::QuintOut(t);
    case Ease::InOutQuint: return C::QuintInOut(t);
    case Ease::InExpo: return C::ExpoIn(t);
    case Ease::OutExpo: return C::ExpoOut(t);
    case Ease::InOutExpo: return C::ExpoInOut(t);
    case Ease::InCirc: return C::CircIn(t);
    case Ease::OutCirc: return C::CircOut(t);
    case Ease::InOutCirc: return C::CircInOut(t);
    case Ease::InElastic: return C::ElasticIn(t, kElasticPeriod);
    case Ease::OutElastic: return C::ElasticOut(t, kElasticPeriod);
    case Ease::InOutElastic: return C::ElasticInOut(t, kElasticInOutPeriod);
    case Ease::InBack: return C::BackIn(t, overshoot);
    case Ease::OutBack: return C::BackOut(t, overshoot);
    case Ease::InOutBack: return C::BackInOut(t, overshoot);
    case Ease::InBounce: return C::BounceIn(t);
    case Ease::OutBounce: return C::BounceOut(t);
    case Ease::InOutBounce: return C::BounceInOut(t);
    case Ease::Spring: return Spring(t);
    case Ease::Punch: return Punch(t);
    }
    // Reached only by a value outside the enum, which then acts as Linear.
    return t;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    // Makes the ends exact whatever the curve gives there, such as the 2^-11 of ExpoInOut. Punch
    // is left out because it must end at 0, not 1.
    if (ease != Ease::Punch && (t == 0 || t == 1))
        return t;
    return Curve(ease, t, overshoot);
}

float EaseCurves::SineIn(float t) {
    return 1 - Cosine(kPi / 2 * t);
}

float EaseCurves::SineOut(float t) {
    return Sine(kPi / 2 * t);
}

float EaseCurves::SineInOut(float t) {
    return -0.5f * (Cosine(kPi * t) - 1);
}

float EaseCurves::ExpoIn(float t) {
    // Without the test the start would be 2^-10, about 0.001; ExpoOut has the same gap at its end.
    return t == 0 ? 0 : TwoToThe(10 * (t - 1));
}

float EaseCurves::ExpoOut(float t) {
    return t == 1 ? 1 : 1 - TwoToThe(-10 * t);
}

float EaseCurves::ExpoInOut(float t) {
    // Runs from -1 to 1 with the middle at 0, where both branches give 0.5. At a `t` of 0.25 it is
    // -0.5, and the result is 0.5 * 2^-5 = 0.015625.
    const float v = 2 * t - 1;
    return v < 0 ? 0.5f * TwoToThe(10 * v) : 0.5f * (2 - TwoToThe(-10 * v));
}

float EaseCurves::CircIn(float t) {
    return 1 - std::sqrt(std::max(1 - t * t, 0.0f));
}

float EaseCurves::CircOut(float t) {
    return std::sqrt(std::max(1 - (t - 1) * (t - 1), 0.0f));
}

float EaseCurves::BackIn(float t, float overshoot) {
    // Below 0 until `t` reaches overshoot / (overshoot + 1), about 0.63 by default, with a dip of
    // about 0.1. An overshoot of 0 leaves a plain cubic.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float EaseCurves::BackInOut(float t, float overshoot) {
    const float wider = overshoot * 1.525f;
    const auto half = [wider](float u) { return 0.5f * u * u * ((wider + 1) * u - wider); };
    // The second half is the first one turned about the middle; both give 0.5 at 0.5, so they
    // meet.
    return t < 0.5f ? half(2 * t) : 1 - half(2 - 2 * t);
}

float EaseCurves::BounceOut(float t) {
    // A parabola with its lowest point at `middle`. As 7.5625 is 2.75 squared, the first arc
    // reaches 1 at 1 / 2.75. The second is 0.5 / 2.75 wide on either side, which adds 0.25 to its
    // 0.75, so it too meets its neighbours at 1. Changing one number breaks the joins.
    const auto hop = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75f)
        return hop(0, 0);
    if (t < 2 / 2.75f)
        return hop(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f)
        return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

float EaseCurves::ElasticIn(float t, float period) {
    // The swing has not quite died at the far end, where up to 2^-10 would remain.
    return t == 0 || t == 1 ? t : -Swing(t - 1, period, 10 * (t - 1));
}

float EaseCurves::ElasticOut(float t, float period) {
    return t == 0 || t == 1 ? t : Swing(t, period, -10 * t) + 1;
}

float EaseCurves::ElasticInOut(float t, float period) {
    if (t == 0 || t == 1)
        return t;
    const float v = 2 * t - 1;
    // At a `v` of 0 the swing is -1, so both branches give 0.5 and the halves join.
    return v < 0 ? -0.5f * Swing(v, period, 10 * v) : 0.5f * Swing(v, period, -10 * v) + 1;
}

} // namespace engine
