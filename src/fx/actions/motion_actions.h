#pragma once

// The actions that move, scale and turn their target. Each takes its duration in seconds first; places are local and
// angles are degrees.

#include "fx/actions/interval_action.h"

namespace WqKit::Actions {

// Like the jumps and curves below, it adds to whatever else moves the target meanwhile.
class KKMoveBy : public IntervalAction {
public:
    KKMoveBy(float seconds, Vector3 delta) : IntervalAction(seconds), m_position(delta) {}

    Vector3 PositionDelta() const { return m_position; }
    FiniteAction Reverse() const override { return AsLongAsThis(KKMoveBy(0, -m_position)); }

private:
    Driver Begin(SceneObject& target) const override;

    Vector3 m_position;
};

// Overrides whatever else moves the target.
class KKMoveTo : public KKMoveBy {
public:
    KKMoveTo(float seconds, Vector3 position, bool isWorld = false) : KKMoveBy(seconds, position), m_isWorld(isWorld) {}

    Vector3 PositionEnd() const { return PositionDelta(); }

private:
    Driver Begin(SceneObject& target) const override;

    bool m_isWorld;
};

class KKJumpBy : public IntervalAction {
public:
    KKJumpBy(float seconds, Vector3 position, float height, unsigned jumps)
        : IntervalAction(seconds), Position(position), Height(height), Jumps(jumps) {}

    FiniteAction Reverse() const override { return AsLongAsThis(KKJumpBy(0, -Position, Height, Jumps)); }

    Vector3 Position;
    float Height;
    unsigned Jumps;

protected:
    Driver BeginJump(SceneObject& target, Vector3 delta) const;

private:
    Driver Begin(SceneObject& target) const override { return BeginJump(target, Position); }
};

class KKJumpTo : public KKJumpBy {
public:
    using KKJumpBy::KKJumpBy;

private:
    Driver Begin(SceneObject& target) const override { return BeginJump(target, Position - target.LocalPosition()); }
};

struct WqBezierConfig {
    Vector3 ControlPoint1{0};
    Vector3 ControlPoint2{0};
    Vector3 EndPosition{0};
};

class WqBezierBy : public IntervalAction {
public:
    WqBezierBy(float seconds, const WqBezierConfig& config) : IntervalAction(seconds), m_config(config) {}

    const WqBezierConfig& BezierConfig() const { return m_config; }
    FiniteAction Reverse() const override;

protected:
    // With the points taken from `origin`.
    Driver BeginCurve(SceneObject& target, Vector3 origin) const;

private:
    Driver Begin(SceneObject& target) const override { return BeginCurve(target, Vector3(0)); }

    WqBezierConfig m_config;
};

class WqBezierTo : public WqBezierBy {
public:
    using WqBezierBy::WqBezierBy;

private:
    Driver Begin(SceneObject& target) const override { return BeginCurve(target, target.LocalPosition()); }
};

class KKScaleTo : public IntervalAction {
public:
    KKScaleTo(float seconds, float x, float y, float z)
        : IntervalAction(seconds), EndScaleX(x), EndScaleY(y), EndScaleZ(z) {}
    KKScaleTo(float seconds, Vector3 scale) : KKScaleTo(seconds, scale.x, scale.y, scale.z) {}
    KKScaleTo(float seconds, float scale) : KKScaleTo(seconds, scale, scale, scale) {}

    float EndScaleX;
    float EndScaleY;
    float EndScaleZ;

protected:
    Vector3 EndScale() const { return {EndScaleX, EndScaleY, EndScaleZ}; }
    static Driver BeginScale(SceneObject& target, Vector3 end);

private:
    Driver Begin(SceneObject& target) const override { return BeginScale(target, EndScale()); }
};

class KKScaleBy : public KKScaleTo {
public:
    using KKScaleTo::KKScaleTo;

    FiniteAction Reverse() const override { return AsLongAsThis(KKScaleBy(0, 1.0f / EndScale())); }

private:
    Driver Begin(SceneObject& target) const override { return BeginScale(target, target.LocalScale() * EndScale()); }
};

// By the shortest way, and never past the goal.
class KKRotateTo : public IntervalAction {
public:
    KKRotateTo(float seconds, engine::Quaternion rotation) : IntervalAction(seconds), TargetQuaternion(rotation) {}
    KKRotateTo(float seconds, Vector3 angles) : KKRotateTo(seconds, engine::FromEuler(angles)) {}
    KKRotateTo(float seconds, float x, float y, float z) : KKRotateTo(seconds, Vector3(x, y, z)) {}

    engine::Quaternion TargetQuaternion;

private:
    Driver Begin(SceneObject& target) const override;
};

class KKRotateBy : public IntervalAction {
public:
    KKRotateBy(float seconds, float x, float y, float z) : IntervalAction(seconds), m_angles(x, y, z) {}
    // About all three axes.
    KKRotateBy(float seconds, float angle) : KKRotateBy(seconds, angle, angle, angle) {}

    float AngleX() const { return m_angles.x; }
    float AngleY() const { return m_angles.y; }
    float AngleZ() const { return m_angles.z; }
    FiniteAction Reverse() const override { return AsLongAsThis(KKRotateBy(0, -AngleX(), -AngleY(), -AngleZ())); }

private:
    Driver Begin(SceneObject& target) const override;

    Vector3 m_angles;
};

// The last three keep a clock of their own, which runs over `InTime` frame by frame: no ease, speed or acceleration
// changes their pace.

// Angle by angle, without looking for the shortest way.
class KKRotateToTest : public IntervalAction {
public:
    KKRotateToTest(float seconds, Vector3 angles) : IntervalAction(seconds), InTime(seconds), TargetAngle(angles) {}

    float InTime;
    Vector3 TargetAngle;

private:
    Driver Begin(SceneObject& target) const override;
};

// Goes round a centre by `angleDuration` degrees, facing outwards.
class KKRotateRoundTo : public IntervalAction {
public:
    KKRotateRoundTo(float seconds, float radius, Vector3 center, float startAngle, float angleDuration)
        : IntervalAction(seconds),
          InTime(seconds),
          Radius(radius),
          Center(center),
          StartAngle(startAngle),
          AngleDuration(angleDuration) {}

    float InTime;
    float Radius;
    Vector3 Center;
    float StartAngle;
    float AngleDuration;

protected:
    // Puts the target on the circle for that time, and returns the rotation that faces outwards there.
    engine::Quaternion PlaceOnCircle(SceneObject& target, float radius, float time) const;

private:
    Driver Begin(SceneObject& target) const override;
};

// Spirals from `radiusOri` to `radius` and swings back a little, while it slowly turns outwards.
class KKRotateMoveRoundTo : public KKRotateRoundTo {
public:
    KKRotateMoveRoundTo(float seconds, float radius, float radiusOri, Vector3 center, float startAngle,
                        float angleDuration)
        : KKRotateRoundTo(seconds, radius, center, startAngle, angleDuration), RadiusOri(radiusOri) {}

    float RadiusOri;

private:
    Driver Begin(SceneObject& target) const override;
};

} // namespace WqKit::Actions
