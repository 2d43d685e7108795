/*
 * Keeps one current main camera and one interface camera in the shared model. A camera enters
 * itself when it is created and leaves when it is destroyed, and both paths run through Enter.
 * Enter writes the slot first and raises the change event second, so listeners that read the model
 * already see the new value.
 */
#include "garden/board/camera/camera_service.h"

#include "engine/render/camera.h"
#include "garden/board/camera/main_camera.h"

namespace Qelm::CameraSystem {

REGISTER_COMPONENT(UICamera);

void ABaseCamera::OnCreated() {
    m_cam = GetComponent<engine::Camera>();
    CameraService::Register(this);
}

void ABaseCamera::OnDestroyed() {
    CameraService::DeRegister(this);
}

void ABaseCamera::Switch(bool on) {
    SetEnabled(on);
    if (m_cam)
        m_cam->SetEnabled(on);
    Object()->SetActive(on);
}

void UICamera::ActiveBackbufferClearance(bool active) {
    Camera()->background = active ? std::optional(Color::Black()) : std::nullopt;
}

// The slot is chosen by the type of `kind`, because on removal `entry` is null and could not tell
// which one to empty.
void CameraService::Enter(const Ref<ABaseCamera>& kind, const Ref<ABaseCamera>& entry) {
    if (kind.As<CameraSystem::MainCamera>().WasSet()) {
        MainCamera() = entry.As<CameraSystem::MainCamera>();
        MainCameraChanged.Raise(MainCamera());
    } else if (kind.As<CameraSystem::UICamera>().WasSet()) {
        UICamera() = entry.As<CameraSystem::UICamera>();
        UiCameraChanged.Raise(UICamera());
    }
}

void CameraService::FocusPosition(Vector3 position) {
    if (MainCamera())
        MainCamera()->Focus(position);
}

void CameraService::UpdateCameraLastState() {
    if (!MainCamera())
        Log::Error("try record camera last state failed, MainCamera is null");
}

} // namespace Qelm::CameraSystem
