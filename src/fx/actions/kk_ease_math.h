#pragma once

#include "engine/math/ease.h"

namespace WqKit::Actions {

// The curves of the ease actions: the engine's, but for the two that the actions work out their own way.
class KKEaseMath : public engine::EaseCurves {
public:
    // A thousandth below the engine's, so that it ends at 0.999; 0 at exactly 0.
    static float ExpoIn(float t) { return t == 0 ? 0 : EaseCurves::ExpoIn(t) - 0.001f; }
    // A period of 0 stands for 0.45.
    static float ElasticInOut(float t, float period) {
        return EaseCurves::ElasticInOut(t, period == 0 ? 0.45f : period);
    }
    // The bounce that the Bounce curves are made of.
    static float BounceTime(float t) { return BounceOut(t); }
};

} // namespace WqKit::Actions
