#pragma once

namespace WqKit::Actions {

// The curves of the ease actions, over 0..1.
class KKEaseMath {
public:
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
    // `ExpoIn` ends, and `ExpoInOut` begins and ends, a thousandth or less off the mark.
    static float ExpoIn(float t);
    static float ExpoOut(float t);
    static float ExpoInOut(float t);
    static float CircIn(float t);
    static float CircOut(float t);
    static float CircInOut(float t) { return Joined(CircIn, CircOut, t); }

    static float BackIn(float t) { return t * t * (2.70158f * t - 1.70158f); }
    static float BackOut(float t) { return 1 - BackIn(1 - t); }
    static float BackInOut(float t);
    static float BounceTime(float t);
    static float BounceIn(float t) { return 1 - BounceTime(1 - t); }
    static float BounceOut(float t) { return BounceTime(t); }
    static float BounceInOut(float t) { return Joined(BounceIn, BounceOut, t); }
    static float ElasticIn(float t, float period);
    static float ElasticOut(float t, float period);
    static float ElasticInOut(float t, float period);

private:
    static float Joined(float (*in)(float), float (*out)(float), float t) {
        return t < 0.5f ? 0.5f * in(2 * t) : 0.5f * out(2 * t - 1) + 0.5f;
    }
};

} // namespace WqKit::Actions
