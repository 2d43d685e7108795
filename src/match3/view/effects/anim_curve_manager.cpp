/*
 * Moves objects along flights whose shapes are curves loaded from prefabs. On creation the manager
 * loads one template for each listed name and keeps it under that name. CurveFlyTo hands a flight
 * to its template, which stores it, poses its object in every Update, and drops it once its time
 * is up or its object is gone. The end callback runs only for a flight that lasted its full time.
 */
#include "match3/view/effects/anim_curve_manager.h"

#include "core/extensions/custom_extension.h"
#include "match3/view/asset_utility.h"

namespace match3 {
namespace {

// Each name is both the last part of a prefab's address and the key that CurveFlyTo looks up, so
// it has to match both letter for letter.
constexpr std::string_view kFlightNames[] = {
    "ItemFlyCurve2",
    "ItemFlyCurve1",
    "CollectionFlyCurve",
    "CollectionFlyCurve1",
    "ThrowFlyCurve",
    "starFlyCurve",
    "Plus5FlyCurve",
    "GoldFlyCurve",
    "GoldFlyCurve1",
    "PopcornFlyCurve",
    "MusicBalloonFlyCurve",
    "ChandelierFlyCurve",
    "CandlelabraCurue",
    "UmbrellaFlyCurve",
    "TableFlyCurve",
    "KeyCurve",
    "DoorFlyCurve",
    "LampFlyCurve",
    "LawnmowerCollectJellyCurve",
    "StatueFlyCurve",
    "TelephoneFlyCurve",
    "WaffleFlyCurve",
    "WaffleLeafDisapperCurve",
    "AntiqueFlyCurve",
    "PlaneFlyCurve",
};

// An empty curve leaves `value` as the caller read it from the object, so something else can drive
// that property.
void Follow(float& value, const engine::Curve& curve, float t, float start, float factor) {
    if (!curve.IsEmpty())
        value = start + curve.Evaluate(t) * factor;
}

} // namespace

REGISTER_COMPONENT(AnimCurveTemplate);
REGISTER_COMPONENT(AnimCurveManager);

// The object must not be empty, as its name and position are read here. The start is fixed now,
// not when CurveFlyTo is called, so a move in between is lost on the first pose.
AnimCurveInfo::AnimCurveInfo(const Ref<SceneObject>& object, float dX, float dY, float sX, float sY, float durationTime,
                             float rotationZ)
    : curveObj(object),
      name(object->Name()),
      startPos(object->LocalPosition()),
      distanceX(dX),
      distanceY(dY),
      scaleX(sX),
      scaleY(sY),
      rotationZ(rotationZ),
      duration(durationTime) {}

void AnimCurveTemplate::Describe(Fields& fields) {
    fields.Add("animX", animX);
    fields.Add("animY", animY);
    // One text under "animScale" fills both scale curves, for a template that scales evenly.
    fields.Shorthand("animScale",
                     [this](std::string_view text) { animScaleX = animScaleY = engine::Curve::FromField(text); });
    fields.Add("animScaleX", animScaleX);
    fields.Add("animScaleY", animScaleY);
    fields.Add("animRotationZ", animRotationZ);
    fields.Add("targetOffset", targetOffset);
}

// From the last to the first, so that callbacks may add flights.
void AnimCurveTemplate::Update() {
    for (int i = engine::CountOf(m_curveInfos) - 1; i >= 0; --i) {
        AnimCurveInfo& flight = m_curveInfos[i];
        flight.timeCount += Time::Delta();
        const bool hasLanded = flight.timeCount >= flight.duration;
        // A zero duration counts as landed on its first update, so the division below does not see
        // it. A landing frame is not posed: with a duration of 0.5, a count of 0.48 poses at 0.96,
        // and 0.51 only ends the flight.
        if (!hasLanded && flight.curveObj) {
            Pose(flight, flight.timeCount / flight.duration);
            continue;
        }
        // Moved out before RemoveAt, because `flight` refers into the vector and must not be used
        // after it. A callback that adds a flight may also reallocate the vector.
        const std::function<void()> callback = hasLanded ? std::move(flight.endCallBack) : nullptr;
        engine::RemoveAt(m_curveInfos, i);
        if (callback)
            callback();
    }
}

void AnimCurveTemplate::Pose(const AnimCurveInfo& flight, float t) const {
    const Ref<SceneObject>& object = flight.curveObj;
    Vector3 position = object->LocalPosition();
    // With a start of 10, a distance of 200, an offset of 5 and a curve value of 0.5, x becomes 10
    // + 0.5 * 205 = 112.5.
    Follow(position.x, animX, t, flight.startPos.x, flight.distanceX + targetOffset.x);
    Follow(position.y, animY, t, flight.startPos.y, flight.distanceY + targetOffset.y);
    object->SetLocalPosition(position);

    Vector3 scale = object->LocalScale();
    Follow(scale.x, animScaleX, t, flight.startScale.x, flight.scaleX);
    Follow(scale.y, animScaleY, t, flight.startScale.y, flight.scaleY);
    object->SetLocalScale(scale);

    // Sets the angle outright rather than adding it to the one the object had at the start.
    if (!animRotationZ.IsEmpty())
        object->SetLocalEulerAngles(
            {Vector2(object->LocalEulerAngles()), animRotationZ.Evaluate(t) * flight.rotationZ});
    // With a share of 0.2, t = 0.9 gives an alpha of 0.1 / 0.2 = 0.5. A share of 0 does not get in
    // here, so nothing is divided by 0.
    if (1 - t < flight.fadeOutTimePercentage)
        CustomExtension::SetAlpha(object, (1 - t) / flight.fadeOutTimePercentage);
}

std::span<const std::string_view> AnimCurveManager::FlightNames() {
    return kFlightNames;
}

std::string AnimCurveManager::FlightAddress(std::string_view name) {
    return fmt::format("Eliminate/popup/{}", name);
}

void AnimCurveManager::OnCreated() {
    s_current = this;
    for (const std::string_view name : FlightNames())
        RegisterAnimCurveTemplate(name);
}

// At once, since a round waits for the flights that it starts.
void AnimCurveManager::RegisterAnimCurveTemplate(std::string_view curveName) {
    // If the prefab does not load, the name is not registered and CurveFlyTo drops flights of that
    // kind.
    if (const Ref<SceneObject> prefab = AssetUtility::LoadAsset(FlightAddress(curveName)))
        animCurves.Set(curveName, Instantiate(prefab, Object())->GetComponent<AnimCurveTemplate>());
}

void AnimCurveManager::CurveFlyTo(AnimCurveInfo info, std::string_view curveName) {
    if (const Ref<AnimCurveTemplate> kind = animCurves.Get(curveName))
        kind->AddInfo(std::move(info));
}

} // namespace match3
