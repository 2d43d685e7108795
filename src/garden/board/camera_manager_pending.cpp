#include "garden/board/camera_manager.h"

#include "engine/core/pending.h"

Ref<engine::Camera> CameraManager::Camera() {
    engine::Pending("garden: camera");
    return {};
}

Ref<Component_ShakeWatcher> CameraManager::ShakeHandler() {
    engine::Pending("garden: camera");
    return {};
}
