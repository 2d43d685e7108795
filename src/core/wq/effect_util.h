#pragma once

#include "fx/actions/actions.h"

namespace WqKit::Utils {

// Where a curve's control point may fall, seen from the start of the straight line to the end.
struct BesizeControlConfig {
    // Degrees off the line; the upper end is never drawn.
    int MinAngle = 0;
    int MaxAngle = 0;
    // Fractions of the line's length. A negative one lies behind the start.
    float MinDistRatio = 0;
    float MaxDistRatio = 0;
};

// Ready-made animations for the action library. Scales are relative to the target's when the action is built.
class EffectUtil {
public:
    using Target = const Ref<SceneObject>&;

    // Up from nothing: building it shrinks the target at once.
    static FiniteAction CreateJellyPopAction(Target target, float delay, FiniteAction endAction = nullptr);
    static FiniteAction CreateJellyAction(Target target, float delay, float timeScale,
                                          FiniteAction endAction = nullptr);
    // These flatten the target away.
    static FiniteAction CreateJellyPopOutAction(Target target, float delay);
    static FiniteAction CreateJellySlowPopOutAction(Target target, float delay);
    // These never end.
    static FiniteAction CreateBreatheEffect(Target target, float scale1, float scale2, float duration);
    static FiniteAction CreateNoticeAction(Target target);

    static Vector3 BesizeControlPos(Vector3 start, Vector3 end, const BesizeControlConfig& config, bool left);
    // A curved flight between two world points, bending to a random side, for a child of `reference` that the
    // caller has put at the start.
    static FiniteAction CreateBesizeAction(Target reference, Vector3 start, Vector3 end, float time,
                                           const BesizeControlConfig& config);
    static FiniteAction CreateBesizeAction(Target reference, Vector3 start, Vector3 end, float time,
                                           const BesizeControlConfig& config1, const BesizeControlConfig& config2);
};

} // namespace WqKit::Utils

using WqKit::Utils::BesizeControlConfig, WqKit::Utils::EffectUtil;
