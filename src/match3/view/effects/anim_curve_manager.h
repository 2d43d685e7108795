#pragma once

#include "engine/math/curve.h"
#include "engine/prelude.h"

#include <span>

namespace match3 {

// One flight of an object, from where it stands now.
struct AnimCurveInfo {
    AnimCurveInfo(const Ref<SceneObject>& object, float dX, float dY, float sX, float sY, float durationTime,
                  float rotationZ = 0);

    Ref<SceneObject> curveObj;
    std::string name;
    Vector2 startPos;
    float distanceX; // In the units of the object's parent.
    float distanceY;
    // The scale is `startScale` plus these times the scale curves.
    float scaleX;
    float scaleY;
    Vector2 startScale{0};
    float rotationZ; // Degrees for each unit of the rotation curve.
    float duration;
    float timeCount = 0;
    float fadeOutTimePercentage = 0; // The share of the flight, at its end, in which the object fades.
    std::function<void()> endCallBack;
};

// The shape of a kind of flight, as curves over 0..1. It moves all flights of its kind. An empty curve leaves its
// property alone.
class AnimCurveTemplate : public Component {
public:
    void Describe(Fields& fields) override;

    engine::Curve animX;
    engine::Curve animY;
    engine::Curve animScaleX;
    engine::Curve animScaleY;
    engine::Curve animRotationZ;
    Vector2 targetOffset{0};

    void AddInfo(AnimCurveInfo info) { m_curveInfos.push_back(std::move(info)); }

private:
    void Update() override;
    void Pose(const AnimCurveInfo& flight, float t) const;

    std::vector<AnimCurveInfo> m_curveInfos;
};

// Holds the level's kinds of flight by name.
class AnimCurveManager : public Component {
public:
    // Empty outside a level.
    static Ref<AnimCurveManager> Current() { return s_current; }
    // The kinds of flight that a level can ask for, each the template "Eliminate/popup/<name>".
    static std::span<const std::string_view> FlightNames();
    static std::string FlightAddress(std::string_view name);

    engine::OrderedMap<std::string, Ref<AnimCurveTemplate>> animCurves;

    void RegisterAnimCurveTemplate(std::string_view curveName);
    // A flight of an unknown kind is dropped, and its callback with it.
    void CurveFlyTo(AnimCurveInfo info, std::string_view curveName);

private:
    void OnCreated() override;

    inline static Ref<AnimCurveManager> s_current;
};

} // namespace match3
