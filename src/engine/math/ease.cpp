#include "engine/math/ease.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

// In the order of `Ease`, where each comes as In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

constexpr float kElasticPeriod = 0.3f;

float EaseIn(Family family, float t, float overshoot, float period) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Spring(float t) {
    const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

float Punch(float t) {
    return t >= 1 ? 0 : std::exp2(-10 * t) * std::sin(t * 2 * kPi / kElasticPeriod);
}

} // namespace

float BounceOut(float t) {
    const auto hop = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75f)
        return hop(0, 0);
    if (t < 2 / 2.75f)
        return hop(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f)
        return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

float Evaluate(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    if (ease == Ease::Linear)
        return t;
    if (ease == Ease::Spring)
        return Spring(t);
    if (ease == Ease::Punch)
        return Punch(t);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0)
        return EaseIn(family, t, overshoot, kElasticPeriod);
    if (index % 3 == 1)
        return 1 - EaseIn(family, 1 - t, overshoot, kElasticPeriod);

    // Each half covers half the way, so it swings wider to look the same.
    const float half = EaseIn(family, 2 * std::min(t, 1 - t), overshoot * 1.525f, kElasticPeriod * 1.5f) / 2;
    return t < 0.5f ? half : 1 - half;
}

} // namespace engine
