/*
 * Aims a beam and stretches it to full length over a set time. CreateRender places and turns the
 * beam, then RunTo stores the renderer and restarts the clock. From then on Update advances
 * passTime and sets the length, after aiming afresh if there is a target. Until a renderer is set,
 * Update does nothing.
 */
#include "core/wq/laser_ray.h"

#include "engine/render/renderer.h"

namespace WqKit::Effects {
namespace {

// An aim 3 units away gives a full scale of 5.6.
constexpr float kLengthScalePerUnit = 1.12f / 0.6f;

void AimAlong(const Ref<SceneObject>& object, Vector2 direction) {
    // A zero vector has no direction, so the beam then points straight up.
    const float degrees = direction == Vector2(0) ? 0 : engine::SignedAngle({0, 1}, direction);
    object->SetLocalEulerAngles({0, 0, degrees});
}

} // namespace

REGISTER_COMPONENT(LaserRay);

Ref<SceneObject> LaserRay::CreateRender(const Ref<SceneObject>& parent, Vector3 start, Vector3 end, float showTime,
                                        const Ref<SceneObject>& beam, const Ref<SceneObject>& target) {
    beam->SetLocalPosition(start);
    AimAlong(beam, end);
    beam->SetParent(parent, false);

    const Ref<LaserRay> ray = beam->GetOrAddComponent<LaserRay>();
    // The beam needs a renderer on itself or below, since RunTo sets its scale at once.
    ray->RunTo(beam->GetComponentInChildren<engine::Renderer>(), showTime,
               engine::Length(Vector2(end)) * kLengthScalePerUnit);
    if (target)
        ray->setTarget(target);
    return beam;
}

void LaserRay::Describe(Fields& fields) {
    fields.Add("render", render);
    fields.Add("target", target);
    fields.Add("distance", distance);
    fields.Add("showTime", showTime);
}

void LaserRay::RunTo(const Ref<engine::Renderer>& renderer, float seconds, float fullLengthScale) {
    render = renderer;
    showTime = seconds;
    distance = fullLengthScale;
    passTime = 0;
    SetLengthScale(0);
}

void LaserRay::Update() {
    if (!render)
        return;
    if (target) {
        const Ref<SceneObject> parent = Object()->Parent();
        const Vector2 aim = parent ? parent->InverseTransformPoint(target->Position()) : target->Position();
        AimAlong(Object(), aim);
        distance = engine::Length(aim) * kLengthScalePerUnit;
    }
    passTime += Time::Delta();
    // Progress runs on past 1, so the cap holds the beam at full length.
    SetLengthScale(std::min(Progress(), 1.0f) * distance);
}

void LaserRay::SetLengthScale(float scale) const {
    const Vector3 current = render->Object()->LocalScale();
    render->Object()->SetLocalScale({current.x, scale, current.z});
}

} // namespace WqKit::Effects
