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

// The eased share of the way at `t` in 0..1. `overshoot` shapes the Back eases. Every ease but Punch starts at exactly
// 0 and ends at exactly 1.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The curves that the eases are made of, as functions of any `t`: an outer curve that overshoots may hand an inner one
// a time outside 0..1. Powers and sines are worked out in double precision from single-precision arguments.
struct EaseCurves {
    static float QuadIn(float t) { return t * t; }
    static float QuadOut(float t) { return -t * (t - 2); }
    static float QuadInOut(float t) { return Joined(QuadIn, QuadOut, t); }
    static float CubicIn(float t) { return t * t * t; }
    static float CubicOut(float t) { return CubicIn(t - 1) + 1; }
    static float CubicInOut(float t) { return Joined(CubicIn, CubicOut, t); }
    static float QuartIn(float t) { return t * t * t * t; }
    static float QuartOut(float t) { return 1 - QuartIn(t - 1); }
    static float QuartInOut(float t) { return Joined(QuartIn, QuartOut, t); }
    static float QuintIn(float t) { return t * t * t * t * t; }
    static float QuintOut(float t) { return QuintIn(t - 1) + 1; }
    static float QuintInOut(float t) { return Joined(QuintIn, QuintOut, t); }

    static float SineIn(float t);
    static float SineOut(float t);
    static float SineInOut(float t);
    // `ExpoInOut` begins and ends a little off the mark: 2^-11 above 0 and below 1.
    static float ExpoIn(float t);
    static float ExpoOut(float t);
    static float ExpoInOut(float t);
    // The root of a time beyond the ends is taken as 0, never as a NaN.
    static float CircIn(float t);
    static float CircOut(float t);
    static float CircInOut(float t) { return Joined(CircIn, CircOut, t); }

    // The InOut half swings wider, by 1.525 times the overshoot, so that it looks the same over half the way.
    static float BackIn(float t, float overshoot);
    static float BackOut(float t, float overshoot) { return 1 - BackIn(1 - t, overshoot); }
    static float BackInOut(float t, float overshoot);
    static float BackIn(float t) { return BackIn(t, kDefaultOvershoot); }
    static float BackOut(float t) { return BackOut(t, kDefaultOvershoot); }
    static float BackInOut(float t) { return BackInOut(t, kDefaultOvershoot); }
    // Four arcs, each lower than the last, that arrive at 1 when `t` does.
    static float BounceOut(float t);
    static float BounceIn(float t) { return 1 - BounceOut(1 - t); }
    static float BounceInOut(float t) { return Joined(BounceIn, BounceOut, t); }
    // A swing of the given period, growing towards the end (In) or dying from the start (Out). Each gives `t` itself at
    // exactly 0 and 1.
    static float ElasticIn(float t, float period);
    static float ElasticOut(float t, float period);
    static float ElasticInOut(float t, float period);

private:
    static float Joined(float (*in)(float), float (*out)(float), float t) {
        return t < 0.5f ? 0.5f * in(2 * t) : 0.5f * out(2 * t - 1) + 0.5f;
    }
};

} // namespace engine
