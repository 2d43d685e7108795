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

// The bouncing arrival that the Bounce eases are made of: four arcs, each lower than the last, that end at 1 when `t`
// does. It clamps nothing.
float BounceOut(float t);

} // namespace engine
