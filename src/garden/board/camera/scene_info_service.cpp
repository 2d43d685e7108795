/*
 * Sets up the canvas that stands in the scene, gives it the main camera and places popups on it.
 * OnCreated obtains the canvas parts before it registers the controller, so listeners to the
 * registration find them filled in. ShowPopup looks the controller up in that same registry, and
 * OnDestroyed takes it out again.
 */
#include "garden/board/camera/scene_info_service.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"
#include "fx/components/component_progress_meter.h"
#include "garden/board/camera/main_camera.h"

namespace Qelm::SceneSystem {

REGISTER_COMPONENT(SceneUIController);

void SceneUIController::OnCreated() {
    canvas = Object()->GetOrAddComponent<engine::Canvas>();
    scaler = Object()->GetOrAddComponent<engine::CanvasScaler>();
    canvasGroup = Object()->GetOrAddComponent<engine::CanvasGroup>();
    SceneInfoService::Register(this);
    SetCanvasCamera(CameraSystem::CameraService::MainCamera());
}

void SceneUIController::OnDestroyed() {
    SceneInfoService::Remove(this);
    Singleton::OnDestroyed();
}

void SceneUIController::SetCanvasCamera(const Ref<CameraSystem::ABaseCamera>& baseCamera) {
    // There may be no main camera when the controller is created; the canvas then holds null until
    // this is called with one.
    canvas->camera = baseCamera ? baseCamera->Camera() : nullptr;
}

Ref<SceneObject> SceneUIController::ShowPopup(std::string_view address, Vector3 position) {
    const Ref<SceneUIController> sceneUi = SceneInfoService::Get<SceneUIController>();
    if (!sceneUi)
        return nullptr;
    Ref<SceneObject> popup = Instantiate(address, sceneUi->Object());
    popup->SetLocalScale(Component_ProgressMeter::k_OverlaytoWorldProgressMeterScale);
    popup->SetPosition(position);
    return popup;
}

} // namespace Qelm::SceneSystem
