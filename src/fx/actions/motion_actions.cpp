/*
 * Turns each motion into a driver: Begin reads whatever start state it needs, and the returned
 * closure writes the transform on each update. Offsets go through Stackable, which keeps moves
 * made by others, while the plain move, scale and turn overwrite them. The last three drivers
 * ignore t and add up frame time in the closure, so they must run once per frame.
 */
#include "fx/actions/motion_actions.h"

#include "fx/actions/kk_math.h"

namespace WqKit::Actions {
namespace {

using engine::LerpUnclamped;
using engine::Quaternion;
using Driver = IntervalAction::Driver;

// Moves the target by `offsetAt(t)` from a start that shifts with whatever else has moved it since the last update.
template <class Offset>
Driver Stackable(const SceneObject& target, Offset offsetAt) {
    return [offsetAt, start = target.LocalPosition(), previous = target.LocalPosition()](SceneObject& object,
                                                                                         float t) mutable {
        // Moves made by others show up as a gap to the last written place and shift the start.
        // With start 10, last write 13 and the object now at 15, start becomes 12.
        start += object.LocalPosition() - previous;
        previous = start + offsetAt(t);
        object.SetLocalPosition(previous);
    };
}

// A zero or negative span counts as finished, which avoids dividing by zero. The result is not
// capped: 3 of 2 seconds gives 1.5.
float Progress(float time, float span) {
    return span > 0 ? time / span : 1;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    // The dot product of unit quaternions is the cosine of half the angle, hence the doubling. The
    // cap keeps rounding errors from making acos return NaN.
    const float degrees = 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * engine::kRadiansToDegrees;
    return degrees == 0 ? from : glm::slerp(from, to, std::min(1.0f, maxDegrees / degrees));
}

} // namespace

Driver KKMoveBy::Begin(SceneObject& target) const {
    return Stackable(target, [delta = m_position](float t) { return delta * t; });
}

Driver KKMoveTo::Begin(SceneObject& target) const {
    const Vector3 start = m_isWorld ? target.Position() : target.LocalPosition();
    return [start, end = PositionEnd(), isWorld = m_isWorld](SceneObject& object, float t) {
        const Vector3 position = LerpUnclamped(start, end, t);
        isWorld ? object.SetPosition(position) : object.SetLocalPosition(position);
    };
}

Driver KKJumpBy::BeginJump(SceneObject& target, Vector3 delta) const {
    return Stackable(target, [delta, height = Height, jumps = static_cast<float>(Jumps)](float t) {
        // The parabola below is 0 at both ends of a hop and Height at 0.5. Two jumps at t 0.25
        // give hop 0.5, the top of the first; t 1 gives hop 0, a landing on delta.
        const float hop = std::fmod(jumps * t, 1.0f);
        return delta * t + Vector3(0, 4 * height * hop * (1 - hop), 0);
    });
}

FiniteAction WqBezierBy::Reverse() const {
    const auto& [first, second, end] = m_config;
    // Seen from the old end, the control points swap and shift by -end: on one axis 1, 3, 4
    // becomes -1, -3, -4.
    return AsLongAsThis(WqBezierBy(0, {second - end, first - end, -end}));
}

Driver WqBezierBy::BeginCurve(SceneObject& target, Vector3 origin) const {
    return Stackable(target, [config = m_config, origin](float t) {
        return KKSplineMath::CubicBezier(Vector3(0), config.ControlPoint1 - origin, config.ControlPoint2 - origin,
                                         config.EndPosition - origin, t);
    });
}

Driver KKScaleTo::BeginScale(SceneObject& target, Vector3 end) {
    return [start = target.LocalScale(), end](SceneObject& object, float t) {
        object.SetLocalScale(LerpUnclamped(start, end, t));
    };
}

Driver KKRotateTo::Begin(SceneObject& target) const {
    const Quaternion from = target.LocalRotation();
    // A quaternion and its negative are the same rotation; the sign nearer to the start gives the
    // shorter way.
    const Quaternion to = glm::dot(from, TargetQuaternion) < 0 ? -TargetQuaternion : TargetQuaternion;
    return [from, to](SceneObject& object, float t) {
        object.SetLocalRotation(glm::normalize(glm::lerp(from, to, engine::Clamp01(t))));
    };
}

Driver KKRotateBy::Begin(SceneObject& target) const {
    return [start = target.LocalEulerAngles(), angles = m_angles](SceneObject& object, float t) {
        object.SetLocalEulerAngles(start + angles * t);
    };
}

Driver KKRotateToTest::Begin(SceneObject& target) const {
    return [from = target.LocalEulerAngles(), to = TargetAngle, span = InTime, curTime = 0.0f](SceneObject& object,
                                                                                               float) mutable {
        object.SetLocalEulerAngles(engine::Lerp(from, to, Progress(curTime, span)));
        curTime += Time::Delta();
    };
}

Quaternion KKRotateRoundTo::PlaceOnCircle(SceneObject& target, float radius, float time) const {
    const Vector2 outwards = engine::Rotated({radius, 0}, StartAngle + AngleDuration * Progress(time, InTime));
    // The centre's z is dropped: the target lands on local z 0.
    target.SetLocalPosition({Vector2(Center) + outwards, 0});
    return engine::FromEuler({0, 0, std::atan2(outwards.y, outwards.x) * engine::kRadiansToDegrees});
}

Driver KKRotateRoundTo::Begin(SceneObject&) const {
    return [circle = *this, curTime = 0.0f](SceneObject& object, float) mutable {
        object.SetLocalRotation(circle.PlaceOnCircle(object, circle.Radius, curTime));
        curTime += Time::Delta();
    };
}

Driver KKRotateMoveRoundTo::Begin(SceneObject&) const {
    constexpr float kInwardShare = 0.85f;
    constexpr float kOutwardPace = 1.5f;
    constexpr float kDegreesPerUpdate = 0.3f;
    return [spiral = *this, radius = RadiusOri, curTime = 0.0f](SceneObject& object, float) mutable {
        const float step = (spiral.RadiusOri - spiral.Radius) * Progress(Time::Delta(), spiral.InTime);
        // The radius covers the whole distance in the first 85% of the time, then returns at 1.5
        // times the even pace. From 100 to 20 it reaches about 20, then ends near 38.
        radius += Progress(curTime, spiral.InTime) < kInwardShare ? -step / kInwardShare : step * kOutwardPace;
        const Quaternion outwards = spiral.PlaceOnCircle(object, radius, curTime);
        object.SetLocalRotation(RotateTowards(object.LocalRotation(), outwards, kDegreesPerUpdate));
        curTime += Time::Delta();
    };
}

} // namespace WqKit::Actions
