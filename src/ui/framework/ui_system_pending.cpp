/*
 * Gives three UISystem members bodies that report to engine::Pending under "ui: framework" and
 * have only a default-constructed value to return.
 */
#include "ui/framework/ui_system.h"

#include "engine/core/pending.h"

Task<> UISystem::PlayFlyTweenAsync(FlyList, Vector3, Ref<SceneObject>, UIAction, UIAction, bool, Ref<SceneObject>) {
    engine::Pending("ui: framework");
    return {};
}

Vector3 UISystem::MainCameraToUICamera(Vector3) {
    engine::Pending("ui: framework");
    return {};
}

Vector3 UISystem::GetWorldPositionOfGUI(const Ref<SceneObject>&) {
    engine::Pending("ui: framework");
    return {};
}
