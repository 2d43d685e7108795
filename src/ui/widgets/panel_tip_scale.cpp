/*
 * Pops a bubble open on enabling and shrinks it away on a touch elsewhere. OnEnabled starts the
 * growth and subscribes to the camera manager's input checks; CheckTipShow calls Close, whose
 * tween deactivates the object when it ends. The hide event comes from OnDisabled, not from Close.
 */
#include "ui/widgets/panel_tip_scale.h"

#include "engine/tween/tweens.h"
#include "garden/board/camera_manager.h"

using engine::Tweens;

namespace {

constexpr float kClosedScale = 0.1f;
constexpr float kSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(PanelTipScale);

void PanelTipScale::Describe(Fields& fields) {
    fields.Add("originalScale", originalScale);
}

void PanelTipScale::OnEnabled() {
    IsClose = false;
    Tweens::KillOn(Object());
    Object()->SetLocalScale(Vector3(kClosedScale));
    Tweens::Scale(Object(), originalScale, kSeconds);
    // Drops an earlier subscription first, so that one touch is not checked twice.
    StopListening();
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->InputCheckAction.Subscribe(this, &PanelTipScale::CheckTipShow);
    RunIfSet(OnTipsShowEvent);
}

void PanelTipScale::OnDisabled() {
    StopListening();
    RunIfSet(OnTipsHideEvent);
}

void PanelTipScale::CheckTipShow(const std::vector<Ref<SceneObject>>& results) {
    // A hit on a child does not count unless the bubble itself is in the list too.
    if (!engine::Contains(results, Object()))
        Close();
}

void PanelTipScale::Close() {
    IsClose = true;
    Tweens::KillOn(Object());
    Tweens::Scale(Object(), kClosedScale, kSeconds).OnComplete([tip = Object()] { tip->SetActive(false); });
    StopListening();
}

void PanelTipScale::StopListening() {
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->InputCheckAction.UnsubscribeAll(this);
}
