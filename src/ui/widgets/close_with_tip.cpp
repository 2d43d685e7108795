/*
 * Ties OnHide to the camera's click-or-move event from Show until disabling.
 */
#include "ui/widgets/close_with_tip.h"

#include "garden/board/camera_manager.h"

void Componet_CloseWithTip::Show() {
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        // Unsubscribing first keeps repeated calls to Show from making OnHide run twice.
        camera->Action_ClickOrMoveInWorld.Unsubscribe(this, &Componet_CloseWithTip::OnHide);
        camera->Action_ClickOrMoveInWorld.Subscribe(this, &Componet_CloseWithTip::OnHide);
    }
}

void Componet_CloseWithTip::OnDisabled() {
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->Action_ClickOrMoveInWorld.Unsubscribe(this, &Componet_CloseWithTip::OnHide);
}
