/*
 * Defines the scene canvas controller's methods as bare calls to engine::Pending, with an empty
 * popup as the result, and cannot be linked beside scene_info_service.cpp, which defines the same
 * methods.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/camera/scene_info_service.h"

#include "engine/core/pending.h"

namespace Qelm::SceneSystem {

void SceneUIController::SetCanvasCamera(const Ref<CameraSystem::ABaseCamera>&) {
    engine::Pending("garden: board");
}

Ref<SceneObject> SceneUIController::ShowPopup(std::string_view, Vector3) {
    engine::Pending("garden: board");
    return {};
}

void SceneUIController::OnCreated() {
    engine::Pending("garden: board");
}

void SceneUIController::OnDestroyed() {
    engine::Pending("garden: board");
}

} // namespace Qelm::SceneSystem
