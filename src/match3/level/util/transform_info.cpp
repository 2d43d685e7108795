/*
 * Stores two placements for an object and applies the one that fits the screen. An enabled
 * `TransformInfo` enters itself in the manager's list and places its object at once; later the
 * manager's handler walks that list on each change of orientation. A disabled one leaves the list
 * and keeps its last placement.
 */
#include "match3/level/util/transform_info.h"

#include "core/wq/transform_util.h"
#include "engine/canvas/rect_transform.h"
#include "match3/view/screen/device_orientation_info.h"

namespace match3 {

using engine::RectTransform;

void TransformProperties::Describe(Fields& fields) {
    fields.Add("pivot", pivot);
    fields.Add("anchorMin", anchorMin);
    fields.Add("anchorMax", anchorMax);
    fields.Add("localScale", localScale);
    fields.Add("sizeDelta", sizeDelta);
    fields.Add("anchoredPosition3D", anchoredPosition3D);
    fields.Add("localRotation", localRotation);
    fields.Add("localPosition", localPosition);
}

void TransformProperties::SetTransformBaseProperties(const Ref<SceneObject>& object) const {
    object->SetLocalScale(localScale);
    object->SetLocalEulerAngles(localRotation);
    // The rectangle decides which values count: with one, `localPosition` is ignored; without one,
    // the pivot, anchors, size and anchored position are.
    const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    if (!rect) {
        object->SetLocalPosition(localPosition);
        return;
    }
    rect->SetPivot(pivot);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(anchoredPosition3D);
    // Depth is written separately, since the rectangle's anchored position covers only x and y.
    TransformUtil::SetPositionZ(object, anchoredPosition3D.z, true);
}

void TransformProperties::SetPropertiesBaseTransform(const Ref<SceneObject>& object) {
    localScale = object->LocalScale();
    localRotation = object->LocalEulerAngles();
    const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    // Only the values of the object's own kind are captured; those of the other kind stay as they
    // were.
    if (!rect) {
        localPosition = object->LocalPosition();
        return;
    }
    pivot = rect->Pivot();
    anchorMin = rect->AnchorMin();
    anchorMax = rect->AnchorMax();
    sizeDelta = rect->SizeDelta();
    // Joins x and y of the rectangle with the object's local z, matching how
    // `SetTransformBaseProperties` splits them again.
    anchoredPosition3D = {rect->AnchoredPosition(), object->LocalPosition().z};
}

REGISTER_COMPONENT(TransformInfo);

void TransformInfo::Describe(Fields& fields) {
    fields.Add("propertiesPortrait", propertiesPortrait);
    fields.Add("propertiesLandscape", propertiesLandscape);
}

void TransformInfo::SetTransformBaseScreen(bool isLand) const {
    (isLand ? propertiesLandscape : propertiesPortrait).SetTransformBaseProperties(Object());
}

void TransformInfo::OnEnabled() {
    TransformInfoManager::Instance().Add(this);
    // The screen may have been turned while this was disabled and not in the list, so the current
    // orientation is applied here and not left to the next change.
    SetTransformBaseScreen(DeviceOrientationInfo::Instance()->IsLandscape());
}

void TransformInfo::OnDisabled() {
    TransformInfoManager::Instance().Remove(this);
}

TransformInfoManager::TransformInfoManager() {
    // Happens when the manager is first asked for, which the first enabled `TransformInfo` does.
    DeviceOrientationInfo::Instance()->orientationChanged.Subscribe(&OrientationChanged);
}

void TransformInfoManager::OrientationChanged(bool isLandscape) {
    // Applying a placement must not enable or disable a `TransformInfo`, as that would change the
    // list during the walk.
    for (const Ref<TransformInfo>& info : Instance().m_allCachedTransform)
        info->SetTransformBaseScreen(isLandscape);
}

} // namespace match3
