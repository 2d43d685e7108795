#pragma once

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Spring, // overshoots and settles
    Punch,  // a dying swing about the start, to which it returns
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased share of the way at `t` in 0..1. `overshoot` shapes the Back eases.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace engine
