/*
 * Builds scaling and flight actions for scene objects and returns them to the caller. The jelly
 * effects play a table of scale steps through Wobble, and the pop-outs share PopOut. The curved
 * flights draw a side, place their control points at random beside the straight line and hand them
 * to Flight, which converts them to the reference object's local space.
 */
#include "core/wq/effect_util.h"

#include "fx/actions/kk_random.h"

#include <span>

namespace WqKit::Utils {
namespace {

// The x and y are factors on the target's own scale, not absolute scales. Each table ends at 1, 1,
// which brings the target back to where it began.
struct ScaleStep {
    float seconds;
    float x;
    float y;
};

constexpr ScaleStep kJellyPop[] = {
    {0.2f, 1.1f, 1.05f}, {0.0833f, 0.95f, 0.85f}, {0.0833f, 1, 1.05f}, {0.125f, 0.95f, 0.95f}, {0.167f, 1, 1},
};
constexpr ScaleStep kJelly[] = {
    {0.2f, 1.03f, 1}, {0.0833f, 0.97f, 0.87f}, {0.0833f, 1, 1.03f}, {0.125f, 0.97f, 0.97f}, {0.167f, 1, 1},
};
constexpr ScaleStep kNotice[] = {
    {0.36666667f, 1.0449501f, 0.95163697f}, {0.36666667f, 1, 1},
    {0.4f, 1.0449501f, 0.95163697f},        {0.36666667f, 1, 1},
    {0.2f, 1.0910101f, 0.88392866f},        {0.23333333f, 0.8890122f, 1.0892857f},
    {0.16666667f, 1.1764706f, 0.79985124f}, {0.16666667f, 0.92119867f, 1.0721728f},
    {0.2f, 1.0443951f, 0.93526787f},        {0.13333334f, 1, 1},
};

// Sets z to 1 whatever the base had.
KKScaleTo ScaleTo(const ScaleStep& step, Vector3 base, float timeScale = 1) {
    return {step.seconds * timeScale, base.x * step.x, base.y * step.y, 1};
}

// The time scale stretches the steps but not the delay: at 2, a step of 0.2 seconds takes 0.4.
FiniteAction Wobble(std::span<const ScaleStep> steps, Vector3 base, float delay, float timeScale,
                    const FiniteAction& endAction) {
    std::vector<FiniteAction> actions{KDelayTime(delay)};
    for (const ScaleStep& step : steps)
        actions.push_back(KKEaseIn(ScaleTo(step, base, timeScale), 1));
    if (endAction)
        actions.push_back(endAction);
    return KKSequence(actions);
}

FiniteAction PopOut(float delay, float seconds) {
    // The end scale is absolute, a tenth wide and with no height, whatever the target's scale was.
    return KKSequence(KDelayTime(delay), KKScaleTo(seconds, 0.1f, 0, 0));
}

bool DrawLeft() {
    return KKRandom::GetRandomInt(1, 2) == 2;
}

FiniteAction Flight(const SceneObject& reference, float time, Vector3 control1, Vector3 control2, Vector3 end) {
    const auto local = [&reference](Vector2 world) {
        return Vector3(Vector2(reference.InverseTransformPoint({world, 0})), 0);
    };
    return WqBezierTo(time, {local(control1), local(control2), local(end)});
}

} // namespace

FiniteAction EffectUtil::CreateJellyPopAction(Target target, float delay, FiniteAction endAction) {
    // Read before the next line zeroes it, or every step would multiply zero. The target is hidden
    // from this call on, through the delay too, and calling again while it is still at zero would
    // keep it there.
    const Vector3 base = target->LocalScale();
    target->SetLocalScale(Vector3(0));
    return Wobble(kJellyPop, base, delay, 1, endAction);
}

FiniteAction EffectUtil::CreateJellyAction(Target target, float delay, float timeScale, FiniteAction endAction) {
    return Wobble(kJelly, target->LocalScale(), delay, timeScale, endAction);
}

FiniteAction EffectUtil::CreateJellyPopOutAction(Target, float delay) {
    return PopOut(delay, 0.1f);
}

FiniteAction EffectUtil::CreateJellySlowPopOutAction(Target, float delay) {
    return PopOut(delay, 0.3f);
}

FiniteAction EffectUtil::CreateBreatheEffect(Target target, float scale1, float scale2, float duration) {
    // The second half swaps the two factors, so the target widens while it flattens and then the
    // reverse. The base is read once, here, so later changes of scale are not followed.
    const Vector3 base = target->LocalScale();
    return KKRepeatForever(KKEaseIn(KKScaleTo(duration, base * Vector3(scale1, scale2, 1)), 1),
                           KKEaseIn(KKScaleTo(duration, base * Vector3(scale2, scale1, 1)), 1));
}

FiniteAction EffectUtil::CreateNoticeAction(Target target) {
    std::vector<FiniteAction> actions;
    for (const ScaleStep& step : kNotice)
        actions.push_back(ScaleTo(step, target->LocalScale()));
    return KKRepeatForever(actions);
}

// The point lies at a random share of the distance from start to end, turned away from that line
// by a random angle. For a line from (0, 0) to (10, 0), a ratio of 0.5 and a turn of 30, it is 5
// units from the start at 30 degrees, or at -30 when not left. A negative ratio puts it behind the
// start.
Vector3 EffectUtil::BesizeControlPos(Vector3 start, Vector3 end, const BesizeControlConfig& config, bool left) {
    const int turn = engine::Random::Range(config.MinAngle, config.MaxAngle);
    const Vector2 line = end - start;
    const int heading = engine::TruncateToInt(std::atan2(line.y, line.x) * engine::kRadiansToDegrees);
    const float ratio = engine::Clamp(engine::Random::Range(config.MinDistRatio, config.MaxDistRatio), -1, 1);
    const auto degrees = static_cast<float>(left ? heading + turn : heading - turn);
    return {Vector2(start) + engine::Rotated({ratio * engine::Length(line), 0}, degrees), 0};
}

FiniteAction EffectUtil::CreateBesizeAction(Target reference, Vector3 start, Vector3 end, float time,
                                            const BesizeControlConfig& config) {
    // One point serves as both controls, which pulls the curve toward a single bend.
    const Vector3 control = BesizeControlPos(start, end, config, DrawLeft());
    return Flight(*reference, time, control, control, end);
}

FiniteAction EffectUtil::CreateBesizeAction(Target reference, Vector3 start, Vector3 end, float time,
                                            const BesizeControlConfig& config1, const BesizeControlConfig& config2) {
    // Drawn once for both points; separate draws could put them on opposite sides of the line and
    // bend the flight into an S.
    const bool left = DrawLeft();
    const Vector3 control1 = BesizeControlPos(start, end, config1, left);
    return Flight(*reference, time, control1, BesizeControlPos(start, end, config2, left), end);
}

} // namespace WqKit::Utils
